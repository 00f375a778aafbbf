# Plays SCENARIO with TOOL (and FLAG, if given) in FOLDER, made empty first, so that the files a scenario
# saves and opens are its own and a second run finds what the first found. Fails unless the exit status is
# 0.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
execute_process(COMMAND ${TOOL} ${FLAG} ${SCENARIO} WORKING_DIRECTORY "${FOLDER}" OUTPUT_VARIABLE said
                ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${SCENARIO} exited with ${status}:\n${said}")
endif()
