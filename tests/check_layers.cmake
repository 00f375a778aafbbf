# Fails when a layer includes what it must not: Qt anywhere below ui/, or a layer above itself
# (core -> sheet -> forms; the character files sit on core alone). The scenario runner has a check of its
# own (tests/script). The tests of core/ and sheet/ keep to their layer's rules, and their test programs
# link no library above it.
set(rules
    "core|<Q|<qt|\"sheet/|\"forms/|\"ui/|\"files/"
    "sheet|<Q|<qt|\"forms/|\"ui/"
    "forms|<Q|<qt|\"ui/"
    "files|<Q|<qt|\"sheet/|\"forms/|\"ui/"
    "tests/core|<Q|<qt|\"sheet/|\"forms/|\"ui/|\"files/"
    "tests/sheet|<Q|<qt|\"forms/|\"ui/|\"files/"
)
set(links
    "core_tests|chargen_sheet|chargen_files|chargen_forms|chargen_ui"
    "sheet_tests|chargen_files|chargen_forms|chargen_ui"
)
set(failures "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(POP_FRONT parts layer)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            foreach(forbidden IN LISTS parts)
                string(FIND "${line}" "${forbidden}" at)
                if(NOT at EQUAL -1)
                    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
                    string(APPEND failures "\n  ${shown}: ${line}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()
file(READ "${SOURCE_DIR}/tests/CMakeLists.txt" test_lists)
foreach(rule IN LISTS links)
    string(REPLACE "|" ";" parts "${rule}")
    list(POP_FRONT parts target)
    string(REGEX MATCH "target_link_libraries\\(${target}[^)]*\\)" linked "${test_lists}")
    if(NOT linked)
        string(APPEND failures "\n  tests/CMakeLists.txt: no target_link_libraries for ${target}")
    endif()
    foreach(forbidden IN LISTS parts)
        string(REGEX MATCH "[ \t\n]${forbidden}[ \t\n)]" at "${linked}")
        if(at)
            string(APPEND failures "\n  tests/CMakeLists.txt: ${target} links ${forbidden}")
        endif()
    endforeach()
endforeach()
if(failures)
    message(FATAL_ERROR "layer rules broken:${failures}")
endif()
