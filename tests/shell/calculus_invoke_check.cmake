# Runs the five calculus commands through the built program, one process each over one data
# folder, then checks that every answer succeeded and that each left its history entry.
# Arguments: -DNORVA_BINARY=... -DWORK_DIR=...
include(${CMAKE_CURRENT_LIST_DIR}/invoke_check_common.cmake)

set(commands
  calculate_single_derivative
  calculate_partial_derivative
  calculate_hessian
  calculate_taylor_series
  calculate_multivariable_taylor)
set(arguments
  [=[{"req":{"expression":"x^2","variable":"x","x0":1,"order":1}}]=]
  [=[{"req":{"expression":"x*y","target_var":"x","variables":[{"name":"x","value":1},{"name":"y","value":2}]}}]=]
  [=[{"req":{"expression":"x^2+y^2","variables":[{"name":"x","value":0},{"name":"y","value":0}]}}]=]
  [=[{"req":{"expression":"exp(x)","variable":"x","center":0,"degree":3}}]=]
  [=[{"req":{"expression":"x*y","var_x":"x","var_y":"y","center_x":0,"center_y":0,"degree":2}}]=])
set(expected_fragments
  [=["tangent_equation":"y = 2.0000·x - 1.0000"]=]
  [=["symbolic_partial":"y"]=]
  [=["classification":"Yerel Minimum (Hessian Pozitif Tanımlı: D > 0, f_xx > 0)"]=]
  [=["polynomial_fraction":"1 + x + (1/2)·x^2 + (1/6)·x^3"]=]
  [=["quadratic_form":"Q(Δx, Δy) = 1.0000·x·y"]=])
set(categories
  "Tek Değişkenli Türev" "Kısmi Türev" "Hessian & Ekstremum" "Taylor Serisi"
  "Çok Değişkenli Taylor")

foreach(i RANGE 4)
  list(GET commands ${i} command)
  list(GET arguments ${i} args)
  list(GET expected_fragments ${i} fragment)
  norva_invoke_ok(${command} "${args}" out)
  string(FIND "${out}" "${fragment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${command}: answer lacks ${fragment}:\n${out}")
  endif()
endforeach()

# A failure answers its text and leaves no entry.
norva_invoke(calculate_taylor_series
             [=[{"req":{"expression":"x","variable":"x","center":0,"degree":21}}]=] out code)
if(NOT code EQUAL 1 OR NOT out STREQUAL "\"Geçersiz Parametre Girdisi: Derece en fazla 20 olabilir. Verilen: 21\"\n")
  message(FATAL_ERROR "degree 21: exit code ${code}, stdout: ${out}")
endif()

norva_read_history(history 5)
foreach(i RANGE 4)
  list(GET categories ${i} category)
  string(JSON recorded GET "${history}" ${i} category)
  if(NOT recorded STREQUAL category)
    message(FATAL_ERROR "entry ${i} has category ${recorded}, expected ${category}")
  endif()
endforeach()
