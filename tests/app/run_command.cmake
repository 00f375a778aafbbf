# Runs PROGRAM once with ARGS (separated by |) and compares its exit status with STATUS and what it writes
# to standard output and standard error with the files EXPECTED_STDOUT and EXPECTED_STDERR, byte for byte.
# @PROGRAM@ in an expected file stands for the program's path, which the help names. With STDERR_TAIL set,
# standard error need only end with its file: what Qt says on the way (such as a warning about
# XDG_RUNTIME_DIR) depends on the machine.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr RESULT_VARIABLE status)

set(problems "")
# A signal comes back as text ("Child aborted"), so an abort never passes for a status.
if(NOT "${status}" STREQUAL "${STATUS}")
    string(APPEND problems "exit status ${status}, not ${STATUS}\n")
endif()
foreach(stream stdout stderr)
    string(TOUPPER ${stream} upper)
    file(READ ${EXPECTED_${upper}} wanted)
    string(REPLACE "@PROGRAM@" "${PROGRAM}" wanted "${wanted}")
    set(got "${${stream}}")
    if(stream STREQUAL "stderr" AND STDERR_TAIL)
        string(LENGTH "${got}" got_length)
        string(LENGTH "${wanted}" wanted_length)
        if(got_length GREATER wanted_length)
            math(EXPR from "${got_length} - ${wanted_length}")
            string(SUBSTRING "${got}" ${from} -1 got)
        endif()
    endif()
    if(NOT "${got}" STREQUAL "${wanted}")
        string(APPEND problems "${stream} is not the expected one:\n--- got:\n${${stream}}--- wanted:\n${wanted}")
    endif()
endforeach()
if(problems)
    message(FATAL_ERROR "${PROGRAM} ${args}:\n${problems}")
endif()
