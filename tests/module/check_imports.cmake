# Fails unless the host services the plug-in's shared library imports (its
# undefined dynamic symbols of the host's libraries, KyUt*) are exactly the
# services that the shipped host header declares. Run as:
#   cmake -DNM=<nm> -DLIBRARY=<file> -DHOST_HEADER=<kygfxutil_host.h> -P check_imports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/symbols.cmake)

# The header's declarations: at the start of a line a library's linkage
# macro, then the result type, KYGX_CALL and the service's name.
file(READ ${HOST_HEADER} header)
string(REGEX MATCHALL "\nKYUT(IL|MEM|OM)_API [^;(]*KYGX_CALL[ \n]+KyUt[A-Za-z]+\\(" declarations
       "${header}")
set(declared)
foreach(declaration IN LISTS declarations)
  string(REGEX MATCH "KyUt[A-Za-z]+\\($" name "${declaration}")
  string(REGEX REPLACE "\\($" "" name "${name}")
  list(APPEND declared ${name})
endforeach()

kygx_dynamic_symbols(imported --undefined-only " U (KyUt[^ @]+)")
kygx_expect_same_names("the host services imported and those the host header declares"
                       "${declared}" "${imported}")
list(LENGTH declared count)
message(STATUS "imports exactly the ${count} services of the host header")
