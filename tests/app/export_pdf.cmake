# character-creator --export-pdf with no display at all: one character file to one PDF, whose title is
# the hero's name and whose text holds the hero; the same with a display named; several files into a
# folder, one PDF each; a file that cannot be read, which fails with one line and writes nothing; and files
# the reader refuses for what no single key shows.
cmake_minimum_required(VERSION 3.25)
set(ENV{QT_QPA_PLATFORM} "")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/several")
file(COPY "${CHARACTER}" DESTINATION "${WORK}")
get_filename_component(name "${CHARACTER}" NAME)
get_filename_component(stem "${CHARACTER}" NAME_WE)

execute_process(COMMAND ${PROGRAM} --export-pdf "${WORK}/sheet.pdf" "${WORK}/${name}"
                RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/sheet.pdf")
    message(FATAL_ERROR "one file: exit status ${status}, ${said}")
endif()
execute_process(COMMAND pdfinfo "${WORK}/sheet.pdf" OUTPUT_VARIABLE info)
if(NOT info MATCHES "Title: +${HERO}\n")
    message(FATAL_ERROR "the PDF's title is not ${HERO}:\n${info}")
endif()
execute_process(COMMAND pdftotext "${WORK}/sheet.pdf" - OUTPUT_VARIABLE text)
string(FIND "${text}" "${HERO}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the PDF's text does not name ${HERO}:\n${text}")
endif()

# With a display named, even one where nothing answers, the sheet is still written without a window.
set(ENV{DISPLAY} ":65529")
execute_process(COMMAND ${PROGRAM} --export-pdf "${WORK}/displayed.pdf" "${WORK}/${name}"
                RESULT_VARIABLE status ERROR_VARIABLE said)
unset(ENV{DISPLAY})
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/displayed.pdf")
    message(FATAL_ERROR "with DISPLAY set: exit status ${status}, ${said}")
endif()

file(COPY_FILE "${CHARACTER}" "${WORK}/second.kchar")
execute_process(COMMAND ${PROGRAM} --export-pdf "${WORK}/several" "${WORK}/${name}" "${WORK}/second.kchar"
                RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/several/${stem}.pdf" OR NOT EXISTS "${WORK}/several/second.pdf")
    message(FATAL_ERROR "several files: exit status ${status}, ${said}")
endif()

file(WRITE "${WORK}/broken.kchar" "{ not a character")
execute_process(COMMAND ${PROGRAM} --export-pdf "${WORK}/broken.pdf" "${WORK}/broken.kchar"
                RESULT_VARIABLE status ERROR_VARIABLE said)
# Counted by the program's name that starts each line it writes: the message itself may hold a ";".
string(REGEX MATCHALL "character-creator: " lines "${said}")
list(LENGTH lines count)
if(status EQUAL 0 OR EXISTS "${WORK}/broken.pdf" OR NOT count EQUAL 1 OR NOT said MATCHES "broken.kchar")
    message(FATAL_ERROR "a broken file: exit status ${status}, said:\n${said}")
endif()

# Files whose every key reads, but that select two option buttons of one panel or give a challenge card
# the program does not have: refused as the window refuses them, in the same words.
file(READ "${CHARACTER}" whole)
set(regular [[{ "control": "optreg", "index": -1, "caption": "Regular" }]])
set(advanced [[{ "control": "optadvanced", "index": -1, "caption": "Advanced" }]])
string(REPLACE "${regular}" "${regular},\n    ${advanced}" both "${whole}")
string(REPLACE [["challenge": "Haunted past"]] [["challenge": "Tax audit"]] unknown "${whole}")
if(both STREQUAL whole OR unknown STREQUAL whole)
    message(FATAL_ERROR "${CHARACTER} no longer holds the lines these cases change")
endif()
file(WRITE "${WORK}/both.kchar" "${both}")
file(WRITE "${WORK}/unknown.kchar" "${unknown}")
set(both_says [[both "Regular" and "Advanced" are selected, but only one of them can be]])
set(unknown_says [[challenges[0].card.challenge names "Tax audit", which is no challenge this program has]])
foreach(case both unknown)
    execute_process(COMMAND ${PROGRAM} --export-pdf "${WORK}/${case}.pdf" "${WORK}/${case}.kchar"
                    RESULT_VARIABLE status ERROR_VARIABLE said)
    # Qt may say something of its own first; the program's one line is the last.
    set(expected "character-creator: Could not open \"${case}.kchar\": ${${case}_says}\n")
    string(REGEX MATCHALL "character-creator: " lines "${said}")
    list(LENGTH lines count)
    string(FIND "${said}" "${expected}" at REVERSE)
    string(LENGTH "${said}" said_length)
    string(LENGTH "${expected}" expected_length)
    math(EXPR end "${at} + ${expected_length}")
    if(status EQUAL 0 OR EXISTS "${WORK}/${case}.pdf" OR NOT count EQUAL 1 OR at EQUAL -1
       OR NOT end EQUAL said_length)
        message(FATAL_ERROR "${case}.kchar: exit status ${status}, said:\n${said}\nnot:\n${expected}")
    endif()
endforeach()
