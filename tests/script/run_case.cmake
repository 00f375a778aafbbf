# Runs TOOL once and compares what it writes to standard output, and its exit status, with a golden case.
#   ARGS      its arguments, separated by |
#   INPUT     a file for its standard input (optional)
#   WORK_DIR  where it runs, so that file names in its output stay short and fixed
#   EXPECTED  the golden output
#   STATUS    the exit status it must give
#   MODE      exact: the output is EXPECTED byte for byte;
#             contains: every non-empty line of EXPECTED is a whole line of the output, in the same order
#   OUTPUT    where the output is kept
# Lines are taken apart with string(FIND) rather than as CMake lists, which would split JSON at ; and [.
string(REPLACE "|" ";" args "${ARGS}")
set(input "")
if(INPUT)
    set(input INPUT_FILE ${INPUT})
endif()
execute_process(COMMAND ${TOOL} ${args} ${input} WORKING_DIRECTORY ${WORK_DIR} OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE status)
file(READ ${OUTPUT} actual)
file(READ ${EXPECTED} wanted)

set(problem "")
if(NOT "${status}" STREQUAL "${STATUS}")
    set(problem "exit status ${status}, not ${STATUS}")
elseif(MODE STREQUAL "exact")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED} RESULT_VARIABLE differ)
    if(differ)
        set(problem "the output is not the golden one")
    endif()
elseif(MODE STREQUAL "contains")
    set(haystack "\n${actual}")
    set(from 0)
    while(NOT "${wanted}" STREQUAL "")
        string(FIND "${wanted}" "\n" end)
        if(end EQUAL -1)
            set(line "${wanted}")
            set(wanted "")
        else()
            string(SUBSTRING "${wanted}" 0 ${end} line)
            math(EXPR next "${end} + 1")
            string(SUBSTRING "${wanted}" ${next} -1 wanted)
        endif()
        if("${line}" STREQUAL "")
            continue()
        endif()
        string(SUBSTRING "${haystack}" ${from} -1 rest)
        string(FIND "${rest}" "\n${line}\n" at)
        if(at EQUAL -1)
            set(problem "missing, or out of order:\n${line}")
            break()
        endif()
        string(LENGTH "${line}" length)
        math(EXPR from "${from} + ${at} + ${length} + 1")
    endwhile()
else()
    set(problem "unknown MODE ${MODE}")
endif()

if(problem)
    file(READ ${EXPECTED} golden)
    message(FATAL_ERROR "${problem}\n--- expected (${MODE}), exit status ${STATUS}:\n${golden}"
                        "--- actual, exit status ${status}:\n${actual}")
endif()
