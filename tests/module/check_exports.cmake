# Fails unless the plug-in's dynamic symbol table defines exactly the exports
# of the export list. Run as:
#   cmake -DNM=<nm> -DLIBRARY=<file> -DEXPORT_LIST=<module/exports.cmake> -P check_exports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/symbols.cmake)
include(${EXPORT_LIST})
kygx_export_rows(expected ordinals bytes)

kygx_dynamic_symbols(found --defined-only "^[0-9a-fA-F]* *[A-Za-z] ([^ @]+)")
kygx_expect_same_names("the dynamic symbols and the export list" "${expected}" "${found}")
list(LENGTH expected count)
message(STATUS "exactly the ${count} exports of the list")
