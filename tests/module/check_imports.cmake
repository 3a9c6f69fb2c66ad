# Fails unless the host services the plug-in's shared library imports (its
# undefined dynamic symbols of the host's libraries, KyUt*) are exactly the
# services that the shipped host header declares. Run as:
#   cmake -DNM=<nm> -DLIBRARY=<file> -DHOST_HEADER=<kygfxutil_host.h> -P check_imports.cmake
include(${CMAKE_CURRENT_LIST_DIR}/symbols.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../header/host_services.cmake)

# The header's declarations, by name.
kygx_host_header_services(${HOST_HEADER} declared listed)
list(TRANSFORM declared REPLACE "^[^:]*:" "")

kygx_dynamic_symbols(imported --undefined-only " U (KyUt[^ @]+)")
kygx_expect_same_names("the host services imported and those the host header declares"
                       "${declared}" "${imported}")
list(LENGTH declared count)
message(STATUS "imports exactly the ${count} services of the host header")
