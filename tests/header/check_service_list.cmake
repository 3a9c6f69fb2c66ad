# Fails unless the host header's KYGX_FOR_EACH_HOST_SERVICE lists exactly the
# services the header declares, each with the library whose linkage macro
# declares it: kyhostcheck, which knows the services by that list, then
# probes every one. (That each listed service is declared with its <name>Fn
# type, the header test's compile checks.) Run as:
#   cmake -DHOST_HEADER=<kygfxutil_host.h> -P check_service_list.cmake
include(${CMAKE_CURRENT_LIST_DIR}/host_services.cmake)
kygx_host_header_services(${HOST_HEADER} declared listed)

set(sorted_declared ${declared})
set(sorted_listed ${listed})
list(SORT sorted_declared)
list(SORT sorted_listed)
if(declared STREQUAL "" OR NOT sorted_declared STREQUAL sorted_listed)
  set(unlisted ${declared})
  set(undeclared ${listed})
  if(listed)
    list(REMOVE_ITEM unlisted ${listed})
  endif()
  if(declared)
    list(REMOVE_ITEM undeclared ${declared})
  endif()
  message(FATAL_ERROR "${HOST_HEADER}: KYGX_FOR_EACH_HOST_SERVICE and the declarations differ\n"
                      "  declared, not listed: ${unlisted}\n"
                      "  listed, not declared (or under another library): ${undeclared}")
endif()
list(LENGTH declared count)
message(STATUS "the list names the ${count} declared services")
