# Fails when a layer includes what it must not: Qt anywhere below ui/, or a layer above itself
# (core -> sheet -> forms; the character files sit on core alone). The scenario runner has a check of its
# own (tests/script).
set(rules
    "core|<Q|<qt|\"sheet/|\"forms/|\"ui/|\"files/"
    "sheet|<Q|<qt|\"forms/|\"ui/"
    "forms|<Q|<qt|\"ui/"
    "files|<Q|<qt|\"sheet/|\"forms/|\"ui/"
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
if(failures)
    message(FATAL_ERROR "layer rules broken:${failures}")
endif()
