# Fails unless the plug-in's dynamic symbol table defines exactly the exports
# of the export list. Run as:
#   cmake -DNM=<nm> -DLIBRARY=<file> -DEXPORT_LIST=<module/exports.cmake> -P check_exports.cmake
include(${EXPORT_LIST})
kygx_export_rows(expected ordinals bytes)

execute_process(
  COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE table
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${result}")
endif()

# Each line is "<value> <type> <name>[@version]"; keep the names.
string(REGEX REPLACE "\n$" "" table "${table}")
string(REPLACE "\n" ";" lines "${table}")
set(found)
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ @]+)")
    list(APPEND found ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT found)
list(SORT expected)

if(NOT found STREQUAL expected)
  set(extra ${found})
  list(REMOVE_ITEM extra ${expected})
  set(missing ${expected})
  if(found)
    list(REMOVE_ITEM missing ${found})
  endif()
  message(FATAL_ERROR "dynamic symbols differ from the export list\n"
                      "  not exported: ${missing}\n  exported besides: ${extra}")
endif()
list(LENGTH expected count)
message(STATUS "exactly the ${count} exports of the list")
