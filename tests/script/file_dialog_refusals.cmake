# Plays each case of CASES (lines "MENU TEXT": the menu command and the name typed into its file dialog)
# with TOOL in each of MODES (headless, gui), in a folder of its own that holds the folder "sub" and the
# files "plain" and "hero.kchar". Every case must stop with the dialog's refusal, the same two lines in
# every mode:
#   {"file":KIND,"path":TEXT}
#   {"error":"the file dialog did not accept ...","line":2}
# TEXT is written as the runner writes JSON (ASCII, '"' escaped), so the lines can be built from it.
file(STRINGS ${CASES} lines REGEX "^[A-Za-z]")
set(kinds_Open open)
set(kinds_SaveAs save)
set(kinds_ExportPdf export)
set(problems "")
foreach(line IN LISTS lines)
    string(FIND "${line}" " " blank)
    string(SUBSTRING "${line}" 0 ${blank} menu)
    math(EXPR from "${blank} + 1")
    string(SUBSTRING "${line}" ${from} -1 text)
    string(SUBSTRING "${text}" 1 -1 unquoted)
    set(wanted "{\"file\":\"${kinds_${menu}}\",\"path\":${text}}\n"
               "{\"error\":\"the file dialog did not accept ${unquoted},\"line\":2}\n")
    string(JOIN "" wanted ${wanted})
    foreach(mode IN LISTS MODES)
        set(flag "")
        if(mode STREQUAL "gui")
            set(flag --gui)
        endif()
        set(folder ${WORK}/${mode})
        file(REMOVE_RECURSE ${folder})
        file(MAKE_DIRECTORY ${folder}/sub)
        file(WRITE ${folder}/plain "")
        file(WRITE ${folder}/hero.kchar "")
        file(WRITE ${folder}.scenario "file ${text}\nmenu ${menu}\n")
        execute_process(COMMAND ${TOOL} ${flag} ${folder}.scenario WORKING_DIRECTORY ${folder}
                        OUTPUT_VARIABLE said RESULT_VARIABLE status)
        if(NOT status STREQUAL "2" OR NOT said STREQUAL wanted)
            string(APPEND problems "${mode}, ${menu} ${text}: exit status ${status}\n${said}")
        endif()
    endforeach()
endforeach()
if(problems)
    message(FATAL_ERROR "not the dialog's refusal:\n${problems}")
endif()
