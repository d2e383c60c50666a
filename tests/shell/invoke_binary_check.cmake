# Runs the built program once with a fresh data folder and checks its one stdout line and
# the history file it writes. Arguments: -DNORVA_BINARY=... -DWORK_DIR=...
include(${CMAKE_CURRENT_LIST_DIR}/invoke_check_common.cmake)

norva_invoke_ok(evaluate_expression [=[{"req":{"expression":"sin(30)","angle_mode":"degree"}}]=]
                out)

set(expected [=[{"result":0.49999999999999994,"formatted":"0.5","fraction":"1/2","scientific":"5.000000 × 10^-1","engineering":"500.000000 × 10^-3","angle_mode":"degree"}]=])
if(NOT out STREQUAL "${expected}\n")
  message(FATAL_ERROR "stdout is not exactly the one expected line:\n[${out}]")
endif()

norva_read_history(history 1)
string(JSON category GET "${history}" 0 category)
string(JSON input GET "${history}" 0 input)
string(JSON summary GET "${history}" 0 summary)
if(NOT category STREQUAL "Hesap Makinesi" OR NOT input STREQUAL "sin(30)"
   OR NOT summary STREQUAL "0.5 (degree)")
  message(FATAL_ERROR "unexpected history: ${history}")
endif()
