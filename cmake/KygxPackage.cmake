# The package: `cpack` in a build folder archives the default install (the
# components of KYGX_DEFAULT_COMPONENTS, KygxInstall.cmake) as
# KyGfxUtil-<version>-win32.zip in the win32 build,
# KyGfxUtil-<version>-Linux.tar.gz elsewhere, and the debug component, where
# there is one, as a -debug archive beside it.
set(CPACK_PACKAGE_NAME KyGfxUtil)
set(CPACK_PACKAGE_VENDOR KyGfxUtil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Note lists for a graphics and time-animation host's objects")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(kygx_system win32)
else()
  set(CPACK_GENERATOR TGZ)
  set(kygx_system ${CMAKE_SYSTEM_NAME})
endif()
set(CPACK_PACKAGE_FILE_NAME KyGfxUtil-${PROJECT_VERSION}-${kygx_system})

# One archive of the default components, and one of debug.
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_COMPONENTS_ALL ${KYGX_DEFAULT_COMPONENTS})
if(WIN32)
  list(APPEND CPACK_COMPONENTS_ALL debug)
endif()
set(CPACK_ARCHIVE_MAIN_FILE_NAME ${CPACK_PACKAGE_FILE_NAME})
set(CPACK_ARCHIVE_DEBUG_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}-debug)
# Only the package's own files: no top folder named after the archive.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
foreach(component IN LISTS KYGX_DEFAULT_COMPONENTS)
  cpack_add_component(${component} GROUP main)
endforeach()
cpack_add_component(debug GROUP debug)
cpack_add_component_group(main)
cpack_add_component_group(debug)
