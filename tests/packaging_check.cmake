# Installs the program into a folder of its own and checks what a desktop needs of it: the binary, a
# desktop entry that desktop-file-validate accepts and that opens character files, the icon at every size
# in the hicolor theme, metainfo that appstreamcli accepts, the handbook's pages, and a MIME type that
# update-mime-database builds into a database knowing *.kchar. With CPACK, also builds the .deb and checks
# that its dependencies were read off the binary.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${WORK}/usr" RESULT_VARIABLE failed
                OUTPUT_QUIET)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path bin/character-creator share/applications/character-creator.desktop
             share/mime/packages/character-creator.xml share/metainfo/io.github.korvath.CharacterCreator.metainfo.xml)
    if(NOT EXISTS "${WORK}/usr/${path}")
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
foreach(size 16 32 48 64 128 256)
    if(NOT EXISTS "${WORK}/usr/share/icons/hicolor/${size}x${size}/apps/character-creator.png")
        message(FATAL_ERROR "no ${size}x${size} icon")
    endif()
endforeach()
# Help > Handbook reads its pages from share/character-creator/handbook, found from the program's folder.
foreach(page handbook desktop files undo pdf-export)
    if(NOT EXISTS "${WORK}/usr/share/character-creator/handbook/${page}.md")
        message(FATAL_ERROR "the handbook's page ${page}.md is not installed")
    endif()
endforeach()
# Printing is a module beside the program, loaded at the first print: the installed program does not link
# Qt's print support, and its library path leads to the installed module.
execute_process(COMMAND readelf -d "${WORK}/usr/bin/character-creator" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "readelf could not read the installed program")
endif()
if(dynamic MATCHES "libQt6PrintSupport")
    message(FATAL_ERROR "the installed program links Qt's print support: ${dynamic}")
endif()
if(NOT dynamic MATCHES [=[\[\$ORIGIN/([^]:]*)\]]=])
    message(FATAL_ERROR "the installed program has no library path of its own: ${dynamic}")
endif()
if(NOT EXISTS "${WORK}/usr/bin/${CMAKE_MATCH_1}/libcharacter-creator-print.so")
    message(FATAL_ERROR "the print module is not where the program looks for it: bin/${CMAKE_MATCH_1}")
endif()
execute_process(COMMAND desktop-file-validate "${WORK}/usr/share/applications/character-creator.desktop"
                RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(invalid OR said)
    message(FATAL_ERROR "the desktop entry does not validate: ${said}")
endif()
file(READ "${WORK}/usr/share/applications/character-creator.desktop" entry)
foreach(needed "Exec=character-creator %f" "MimeType=application/x-korvath-character;")
    string(FIND "${entry}" "${needed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks ${needed}")
    endif()
endforeach()
execute_process(COMMAND appstreamcli validate --no-net
                        "${WORK}/usr/share/metainfo/io.github.korvath.CharacterCreator.metainfo.xml"
                RESULT_VARIABLE invalid OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(invalid)
    message(FATAL_ERROR "the metainfo does not validate: ${said}")
endif()
# The MIME type: a folder of its own is made into a MIME database, and a character file is known in it by
# its name.
file(MAKE_DIRECTORY "${WORK}/mime/packages")
file(COPY "${WORK}/usr/share/mime/packages/character-creator.xml" DESTINATION "${WORK}/mime/packages")
execute_process(COMMAND update-mime-database "${WORK}/mime" RESULT_VARIABLE failed OUTPUT_VARIABLE said
                ERROR_VARIABLE said)
if(failed)
    message(FATAL_ERROR "update-mime-database refused the MIME type: ${said}")
endif()
file(READ "${WORK}/mime/globs2" globs)
string(FIND "${globs}" "application/x-korvath-character:*.kchar" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the MIME database does not know *.kchar: ${globs}")
endif()

if(CPACK)
    execute_process(COMMAND "${CPACK}" -G DEB -B "${WORK}/deb" WORKING_DIRECTORY "${BUILD}"
                    RESULT_VARIABLE failed OUTPUT_QUIET)
    file(GLOB deb "${WORK}/deb/character-creator_*.deb")
    if(failed OR NOT deb)
        message(FATAL_ERROR "cpack made no .deb")
    endif()
    execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents)
    foreach(carried share/applications/character-creator.desktop share/mime/packages/character-creator.xml
                    character-creator/libcharacter-creator-print.so share/character-creator/handbook/handbook.md
                    share/metainfo/io.github.korvath.CharacterCreator.metainfo.xml)
        string(FIND "${contents}" "${carried}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the .deb does not carry ${carried}")
        endif()
    endforeach()
    execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
    foreach(needed libqt6widgets6 libqt6core6 libqt6printsupport6 fonts-liberation2)
        string(FIND "${depends}" "${needed}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the .deb does not depend on ${needed}: ${depends}")
        endif()
    endforeach()
endif()
