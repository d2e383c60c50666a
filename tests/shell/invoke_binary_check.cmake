# Runs the built program once with a fresh data folder and checks its one stdout line and
# the history file it writes. Arguments: -DNORVA_BINARY=... -DWORK_DIR=...
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "APPDATA=${WORK_DIR}"
          "${NORVA_BINARY}" invoke evaluate_expression
          [=[{"req":{"expression":"sin(30)","angle_mode":"degree"}}]=]
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE code)

set(expected [=[{"result":0.49999999999999994,"formatted":"0.5","fraction":"1/2","scientific":"5.000000 × 10^-1","engineering":"500.000000 × 10^-3","angle_mode":"degree"}]=])
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}, stderr: ${err}")
endif()
if(NOT out STREQUAL "${expected}\n")
  message(FATAL_ERROR "stdout is not exactly the one expected line:\n[${out}]")
endif()

set(history_file "${WORK_DIR}/com.brenlow.norvacalculator/history.json")
if(NOT EXISTS "${history_file}")
  message(FATAL_ERROR "no history file at ${history_file}")
endif()
file(READ "${history_file}" history)
string(JSON count LENGTH "${history}")
string(JSON category GET "${history}" 0 category)
string(JSON input GET "${history}" 0 input)
string(JSON summary GET "${history}" 0 summary)
if(NOT count EQUAL 1 OR NOT category STREQUAL "Hesap Makinesi" OR NOT input STREQUAL "sin(30)"
   OR NOT summary STREQUAL "0.5 (degree)")
  message(FATAL_ERROR "unexpected history: ${history}")
endif()
