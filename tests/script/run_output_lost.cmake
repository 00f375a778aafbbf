# Runs TOOL on SCENARIO with its standard output lost, and fails unless it exits with 3 and says why in
# exactly one line of standard error.
#   FLAGS     options before the scenario (--gui), separated by |
#   HOW       full: standard output is /dev/full; closed: it is closed, and the scenario comes on standard
#             input, so that only what the runner itself opens (the GUI mode's Qt does) could take the
#             closed output's place; pipe: a pipe whose reader stops after one byte
#   REASON    what the line must give as the cause
string(REPLACE "|" ";" flags "${FLAGS}")
set(run ${TOOL} ${flags} ${SCENARIO})
if(HOW STREQUAL "full")
    execute_process(COMMAND ${run} OUTPUT_FILE /dev/full ERROR_VARIABLE errors RESULT_VARIABLE status)
elseif(HOW STREQUAL "closed")
    execute_process(COMMAND sh -c "exec \"$@\" >&-" sh ${TOOL} ${flags} INPUT_FILE ${SCENARIO} ERROR_VARIABLE errors
                    RESULT_VARIABLE status)
elseif(HOW STREQUAL "pipe")
    execute_process(COMMAND ${run} COMMAND head -c1 OUTPUT_QUIET ERROR_VARIABLE errors RESULTS_VARIABLE statuses)
    list(GET statuses 0 status)
else()
    message(FATAL_ERROR "unknown HOW ${HOW}")
endif()

# The GUI mode's Qt may add lines of its own; the runner's are those that start with its name.
set(wanted "character-script: cannot write the output: ${REASON}")
string(REGEX MATCHALL "(^|\n)character-script:[^\n]*" own "${errors}")
list(LENGTH own count)
string(STRIP "${own}" line)
if(NOT status STREQUAL "3" OR NOT count EQUAL 1 OR NOT line STREQUAL wanted)
    message(FATAL_ERROR "with the output ${HOW}: exit status ${status}, not 3, or standard error does not hold "
                        "the one line\n${wanted}\n--- standard error:\n${errors}")
endif()
