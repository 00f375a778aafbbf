# Plays SCENARIO with TOOL headless and with --gui and fails unless both write the same bytes and both
# exit with 0. The two outputs are kept as OUTPUT.headless and OUTPUT.gui for a look after a failure.
# Each mode plays in an empty folder of its own (OUTPUT.headless.d, OUTPUT.gui.d), so the files one
# saves are not there for the other to find.
foreach(mode headless gui)
    if(mode STREQUAL "gui")
        set(flag --gui)
    else()
        set(flag "")
    endif()
    file(REMOVE_RECURSE ${OUTPUT}.${mode}.d)
    file(MAKE_DIRECTORY ${OUTPUT}.${mode}.d)
    execute_process(COMMAND ${TOOL} ${flag} ${SCENARIO} OUTPUT_FILE ${OUTPUT}.${mode} ERROR_VARIABLE errors_${mode}
                    RESULT_VARIABLE status_${mode} WORKING_DIRECTORY ${OUTPUT}.${mode}.d)
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}.headless ${OUTPUT}.gui RESULT_VARIABLE differ)
if(differ OR NOT status_headless STREQUAL status_gui OR NOT status_gui STREQUAL "0")
    file(READ ${OUTPUT}.headless headless)
    file(READ ${OUTPUT}.gui gui)
    message(FATAL_ERROR "the two modes disagree or fail on ${SCENARIO}\n"
                        "--- headless, exit status ${status_headless}:\n${headless}"
                        "--- gui, exit status ${status_gui}:\n${gui}${errors_gui}")
endif()
