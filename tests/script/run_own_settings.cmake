# Plays SCENARIO with TOOL --gui on the Qt platform PLATFORM in FOLDER, made empty first, with a settings
# home, a temporary folder and a runtime folder of the run's own, and fails unless the run ends with
# STATUS and leaves all of them as they were: the settings Qt's file dialog keeps (QtProject.conf, planted
# with another run's last folder) byte for byte, nothing added beside them, and nothing left in the
# temporary folder. Runs side by side share the user's settings home, so a run that wrote there would
# hand its dialog's state, and its lock, to the next.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/run" "${FOLDER}/config" "${FOLDER}/tmp" "${FOLDER}/runtime"
                    "${FOLDER}/elsewhere")
# As the runtime folder must be, or Qt finds fault with it.
file(CHMOD "${FOLDER}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(planted "[FileDialog]\nhistory=file://${FOLDER}/elsewhere\nlastVisited=file://${FOLDER}/elsewhere\n")
file(WRITE "${FOLDER}/config/QtProject.conf" "${planted}")

execute_process(COMMAND ${CMAKE_COMMAND} -E env "XDG_CONFIG_HOME=${FOLDER}/config" "TMPDIR=${FOLDER}/tmp"
                        "XDG_RUNTIME_DIR=${FOLDER}/runtime" "QT_QPA_PLATFORM=${PLATFORM}"
                        ${TOOL} --gui ${SCENARIO}
                WORKING_DIRECTORY "${FOLDER}/run" OUTPUT_VARIABLE said ERROR_VARIABLE said
                RESULT_VARIABLE status)

file(GLOB_RECURSE config RELATIVE "${FOLDER}/config" LIST_DIRECTORIES true "${FOLDER}/config/*")
file(GLOB_RECURSE left RELATIVE "${FOLDER}/tmp" LIST_DIRECTORIES true "${FOLDER}/tmp/*")
file(READ "${FOLDER}/config/QtProject.conf" kept)
if(NOT status STREQUAL STATUS OR NOT config STREQUAL "QtProject.conf" OR NOT kept STREQUAL planted OR left)
    message(FATAL_ERROR "${SCENARIO} exited with ${status}, not ${STATUS}; the settings home holds "
                        "[${config}], QtProject.conf reads:\n${kept}"
                        "--- left in the temporary folder: [${left}]\n"
                        "--- the run said:\n${said}")
endif()
