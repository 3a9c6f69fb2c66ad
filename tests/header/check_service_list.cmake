# Fails unless the host header's KYGX_FOR_EACH_HOST_SERVICE lists exactly the
# services the header declares, each with the library whose linkage macro
# declares it: kyhostcheck, which knows the services by that list, then
# probes every one. (That each listed service is declared with its <name>Fn
# type, the header test's compile checks.) Run as:
#   cmake -DHOST_HEADER=<kygfxutil_host.h> -P check_service_list.cmake
include(${CMAKE_CURRENT_LIST_DIR}/host_services.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../module/symbols.cmake)
kygx_host_header_services(${HOST_HEADER} declared listed)

if(NOT declared)
  message(FATAL_ERROR "${HOST_HEADER}: no service declaration found")
endif()
# Missing: declared, not listed; besides: listed, not declared (or under
# another library).
kygx_expect_same_names(
  "${HOST_HEADER}: the services KYGX_FOR_EACH_HOST_SERVICE lists and those it declares"
  "${declared}" "${listed}")
list(LENGTH declared count)
message(STATUS "the list names the ${count} declared services")
