# Compares the symbols that the module exports with the list of what the client may see of it, and
# names every symbol that is missing or too many. Run with -DNM=... -DMODULE=... -DEXPECTED=...
execute_process(COMMAND ${NM} --dynamic --defined-only --demangle --just-symbols ${MODULE}
                OUTPUT_VARIABLE exported RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} could not read ${MODULE}")
endif()
string(REPLACE "\n" ";" exported "${exported}")
list(REMOVE_ITEM exported "")
list(REMOVE_DUPLICATES exported)

file(STRINGS ${EXPECTED} expected REGEX "^[^#]")

set(extra ${exported})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${exported})
if(extra OR missing)
    list(JOIN extra "\n  " extra)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "The module exports too much:\n  ${extra}\nand lacks:\n  ${missing}")
endif()
