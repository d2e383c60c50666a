# Steps shared by the scripts that run the built program's `invoke` end to end. A script run
# with -DNORVA_BINARY=... -DWORK_DIR=... includes this first, which empties its data folder.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Runs `invoke <command> <request>` over the data folder: stdout into out_var, the exit code
# into code_var.
function(norva_invoke command request out_var code_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "APPDATA=${WORK_DIR}" "${NORVA_BINARY}" invoke ${command}
            "${request}"
    OUTPUT_VARIABLE out
    RESULT_VARIABLE code)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${code_var} "${code}" PARENT_SCOPE)
endfunction()

# The same for a call that must succeed: any other exit stops the script with both outputs.
function(norva_invoke_ok command request out_var)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "APPDATA=${WORK_DIR}" "${NORVA_BINARY}" invoke ${command}
            "${request}"
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${command}: exit code ${code}, stdout: ${out}, stderr: ${err}")
  endif()
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# The history file the calls left, into out_var; stops the script unless it holds exactly
# expected_count entries.
function(norva_read_history out_var expected_count)
  set(history_file "${WORK_DIR}/com.brenlow.norvacalculator/history.json")
  if(NOT EXISTS "${history_file}")
    message(FATAL_ERROR "no history file at ${history_file}")
  endif()
  file(READ "${history_file}" history)
  string(JSON count LENGTH "${history}")
  if(NOT count EQUAL expected_count)
    message(FATAL_ERROR "expected ${expected_count} history entries: ${history}")
  endif()
  set(${out_var} "${history}" PARENT_SCOPE)
endfunction()
