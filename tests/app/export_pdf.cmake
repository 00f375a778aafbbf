# character-creator --export-pdf with no display at all: one character file to one PDF, whose title is
# the hero's name and whose text holds the hero; the same with a display named; several files into a
# folder, one PDF each; and a file that cannot be read, which fails with one line and writes nothing.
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

file(COPY "${CHARACTER}" DESTINATION "${WORK}/second")
execute_process(COMMAND ${PROGRAM} --export-pdf "${WORK}/several" "${WORK}/${name}" "${WORK}/second/${name}"
                RESULT_VARIABLE status ERROR_VARIABLE said)
if(NOT status EQUAL 0 OR NOT EXISTS "${WORK}/several/${stem}.pdf")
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
