# Runs the built program once per combinatorics and graph command with one fresh data folder:
# each answers one JSON object line holding its first field, and only the two history
# commands leave entries. Arguments: -DNORVA_BINARY=... -DWORK_DIR=...
include(${CMAKE_CURRENT_LIST_DIR}/invoke_check_common.cmake)

# command, request, the answer's first field, a text the answer contains (lists of CMake
# cannot hold unbalanced brackets, so neither text has any)
set(calls
  calculate_combinatorics [=[{"req":{"n":5,"r":2,"operation":"pascal"}}]=]
    [=[{"result":10.0,]=] [=["formula":"C(5, 2) = 10"]=]
  calculate_special_function [=[{"req":{"function_name":"gamma","x":5}}]=]
    [=[{"function_name":"Γ(x) (Gamma Fonksiyonu)",]=] [=["description":"Γ(5.0000) = 24.00000000"]=]
  generate_string_combinations [=[{"req":["ab",3,"",1,10]}]=]
    [=[{"total_combinations":8,]=] [=["summary":"Alfabe (2 harf), Uzunluk 3]=]
  convert_polar_vector [=[{"req":{"mode":"to_polar","val1":3,"val2":4}}]=]
    [=[{"x":3.0,"y":4.0,"r":5.0,]=] [=["quadrant":"I. Bölge (+X, +Y)"]=]
  generate_2d_graph [=[{"req":{"expressions":["x^2-1"],"variable":"x","x_min":-2,"x_max":2}}]=]
    [=[{"curves":]=] [=["point_type":"Yerel Min"]=]
  generate_3d_graph [=[{"req":["x*y","","",-1,1,-1,1,10]}]=]
    [=[{"grid_size":10,]=] [=["z_min":-1.0,"z_max":1.0}]=]
  compute_graph_geometry [=[{"req":{"tool":"external_tangent","expr1":"x^2","ext_y":-1,"x_min":-3,"x_max":3}}]=]
    [=[{"lines":]=] [=["summary":"P(0.00, -1.00) noktasından geçen 2 adet teğet doğrusu bulundu."}]=]
)
list(LENGTH calls length)
math(EXPR last "${length} - 1")
foreach(i RANGE 0 ${last} 4)
  math(EXPR j "${i} + 1")
  math(EXPR k "${i} + 2")
  math(EXPR l "${i} + 3")
  list(GET calls ${i} command)
  list(GET calls ${j} request)
  list(GET calls ${k} start)
  list(GET calls ${l} part)
  norva_invoke_ok(${command} "${request}" out)
  string(FIND "${out}" "${start}" at)
  string(FIND "${out}" "${part}" inside)
  if(NOT at EQUAL 0 OR inside EQUAL -1)
    message(FATAL_ERROR "${command}: expected ${start} ... ${part}, got:\n[${out}]")
  endif()
endforeach()

norva_read_history(history 2)
string(JSON first GET "${history}" 0 category)
string(JSON second GET "${history}" 1 category)
if(NOT first STREQUAL "Kombinatorik" OR NOT second STREQUAL "Özel Fonksiyonlar")
  message(FATAL_ERROR "unexpected history: ${history}")
endif()
