# character-creator --export-pdf never writes over what it would destroy: each argument list of the table
# runs in a folder of files whose bytes are compared before and after. A refused list exits non-zero with
# one line naming the path and writes nothing; the lists that may write change only the PDF they name.
cmake_minimum_required(VERSION 3.25)
set(ENV{QT_QPA_PLATFORM} "offscreen")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/a" "${WORK}/b" "${WORK}/out")
foreach(copy hero.kchar second.kchar a/hero.kchar b/hero.kchar)
    file(COPY_FILE "${CHARACTER}" "${WORK}/${copy}")
endforeach()
file(WRITE "${WORK}/notes.txt" "notes typed by hand")
file(WRITE "${WORK}/out/second.pdf" "notes kept under a PDF's name")
file(WRITE "${WORK}/old.pdf" "%PDF-1.4 an older sheet")
file(WRITE "${WORK}/empty.pdf" "")
execute_process(COMMAND mkfifo "${WORK}/pipe.pdf" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "mkfifo failed: ${made}")
endif()

# Every name in the folder with what it holds; the pipe by its name only, as reading it would wait.
function(snapshot out)
    file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${WORK}" "${WORK}/*")
    list(SORT entries)
    set(state "")
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY "${WORK}/${entry}" OR entry STREQUAL "pipe.pdf")
            string(APPEND state "${entry}\n")
        else()
            file(SHA256 "${WORK}/${entry}" hash)
            string(APPEND state "${entry} ${hash}\n")
        endif()
    endforeach()
    set(${out} "${state}" PARENT_SCOPE)
endfunction()

set(several "for several files, --export-pdf takes a folder to write their sheets into")
set(character "it is a character file, which an export never replaces")
# name | arguments after --export-pdf, separated by commas | what the program's one line says
set(cases
    "glob_of_two|hero.kchar,second.kchar|Could not export \"hero.kchar\": ${character}."
    "onto_its_input|hero.kchar,hero.kchar|Could not export \"hero.kchar\": it is one of the character files to export."
    "two_onto_one|out,a/hero.kchar,b/hero.kchar|Could not export \"out/hero.pdf\": the sheets of \"a/hero.kchar\" and \"b/hero.kchar\" would both go there."
    "not_a_pdf|notes.txt,hero.kchar|Could not export \"notes.txt\": it is not a PDF, and an export replaces only a PDF."
    "pipe|pipe.pdf,hero.kchar|Could not export \"pipe.pdf\": it is not a regular file."
    "device|/dev/full,hero.kchar|Could not export \"/dev/full\": it is not a regular file."
    "several_to_a_file|sheet.pdf,hero.kchar,second.kchar|${several}: sheet.pdf"
    "one_of_several_refused|out,hero.kchar,second.kchar|Could not export \"out/second.pdf\": it is not a PDF, and an export replaces only a PDF.")
foreach(case IN LISTS cases)
    string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" matched "${case}")
    set(name "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" rest "${CMAKE_MATCH_2}")
    set(expected "${CMAKE_MATCH_3}")
    snapshot(before)
    execute_process(COMMAND ${PROGRAM} --export-pdf ${rest} WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status
                    ERROR_VARIABLE said TIMEOUT 30)
    snapshot(after)
    # Qt may say something of its own (XDG_RUNTIME_DIR); the program's lines start with its name.
    string(REGEX MATCHALL "character-creator: [^\n]*" lines "${said}")
    if(status EQUAL 0 OR NOT lines STREQUAL "character-creator: ${expected}" OR NOT before STREQUAL after)
        message(FATAL_ERROR "${name}: exit status ${status}, said:\n${said}\nnot:\n${expected}\n"
                            "before:\n${before}after:\n${after}")
    endif()
endforeach()

# What may be written: one sheet into a folder as NAME.pdf, an older PDF and an empty file replaced.
foreach(target out old.pdf empty.pdf)
    snapshot(before)
    execute_process(COMMAND ${PROGRAM} --export-pdf ${target} hero.kchar WORKING_DIRECTORY "${WORK}"
                    RESULT_VARIABLE status ERROR_VARIABLE said TIMEOUT 30)
    snapshot(after)
    set(pdf "${target}")
    if(target STREQUAL "out")
        set(pdf "out/hero.pdf")
    endif()
    file(READ "${WORK}/${pdf}" start LIMIT 5)
    string(REGEX REPLACE "${pdf} [0-9a-f]+\n" "" before "${before}")
    string(REGEX REPLACE "${pdf} [0-9a-f]+\n" "" after "${after}")
    if(NOT status EQUAL 0 OR NOT start MATCHES "^%PDF-" OR NOT before STREQUAL after)
        message(FATAL_ERROR "${target}: exit status ${status}, ${said}\nbefore:\n${before}after:\n${after}")
    endif()
endforeach()
