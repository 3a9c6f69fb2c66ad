# What `cmake --install` lays out for a host developer, by component:
#   runtime      bin/KyGfxUtil.dll (Windows) or lib/KyGfxUtil.so
#   development  include/kygfxutil.h; on Windows lib/libKyGfxUtil.dll.a,
#                lib/KyGfxUtil.lib (MSVC-style) and lib/KyGfxUtil.def; on
#                Linux a CMake package (KyGfxUtil::KyGfxUtil) and KyGfxUtil.pc
#   doc          share/doc/KyGfxUtil/: README, LICENSE, CHANGELOG and docs/
#   hostcheck    bin/kyhostcheck, the probe of a host's libraries, once built
#   kynotes      bin/kynotes, the note section checker, once built (it carries
#                the plug-in's code and a host of its own: nothing beside it)
#   debug        bin/KyGfxUtil.dll.debug, the DLL's debug information
#   demo         notehost and the stand-in host libraries, in bin/
# The first five make the default install and the package. debug and demo
# are installed only when named (cmake --install <build> --component debug):
# the stand-in and notehost are test infrastructure and a demo.
set(KYGX_DOC_DIR share/doc/KyGfxUtil)
set(KYGX_CMAKE_DIR lib/cmake/KyGfxUtil)

install(TARGETS KyGfxUtil EXPORT KyGfxUtilTargets
  RUNTIME DESTINATION bin COMPONENT runtime
  LIBRARY DESTINATION lib COMPONENT runtime
  ARCHIVE DESTINATION lib COMPONENT development)
install(FILES ${PROJECT_BINARY_DIR}/include/kygfxutil.h DESTINATION include
        COMPONENT development)

install(FILES README.md LICENSE CHANGELOG.md DESTINATION ${KYGX_DOC_DIR} COMPONENT doc)
install(DIRECTORY docs/ DESTINATION ${KYGX_DOC_DIR}/docs COMPONENT doc)

if(TARGET kyhostcheck)
  install(TARGETS kyhostcheck RUNTIME DESTINATION bin COMPONENT hostcheck)
endif()
if(TARGET kynotes)
  install(TARGETS kynotes RUNTIME DESTINATION bin COMPONENT kynotes)
endif()

if(WIN32)
  include(KygxMsvcImportLib)
  install(FILES ${PROJECT_SOURCE_DIR}/module/KyGfxUtil.def DESTINATION lib
          COMPONENT development)
  if(TARGET kygx_msvc_import_lib)
    install(FILES ${KYGX_MSVC_IMPORT_LIB} DESTINATION lib COMPONENT development)
  endif()
  # The debug file that module/win32_dll.cmake splits off the DLL.
  install(FILES $<TARGET_FILE:KyGfxUtil>.debug DESTINATION bin COMPONENT debug EXCLUDE_FROM_ALL)
else()
  include(CMakePackageConfigHelpers)
  install(EXPORT KyGfxUtilTargets NAMESPACE KyGfxUtil:: DESTINATION ${KYGX_CMAKE_DIR}
          COMPONENT development)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KyGfxUtilConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KyGfxUtilConfig.cmake INSTALL_DESTINATION ${KYGX_CMAKE_DIR})
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/KyGfxUtilConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/KyGfxUtilConfig.cmake
                ${PROJECT_BINARY_DIR}/KyGfxUtilConfigVersion.cmake
          DESTINATION ${KYGX_CMAKE_DIR} COMPONENT development)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/KyGfxUtil.pc.in ${PROJECT_BINARY_DIR}/KyGfxUtil.pc
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/KyGfxUtil.pc DESTINATION lib/pkgconfig
          COMPONENT development)
endif()

# The demo: notehost beside the stand-in host and a copy of the plug-in, the
# layout it runs in (it opens the plug-in from its own folder).
if(TARGET notehost)
  install(TARGETS notehost KyUtil KyUtMem KyUtOM
    RUNTIME DESTINATION bin COMPONENT demo EXCLUDE_FROM_ALL
    LIBRARY DESTINATION bin COMPONENT demo EXCLUDE_FROM_ALL)
  install(FILES $<TARGET_FILE:KyGfxUtil> DESTINATION bin COMPONENT demo EXCLUDE_FROM_ALL)
  if(NOT WIN32)
    set_target_properties(notehost PROPERTIES INSTALL_RPATH "$ORIGIN")
  endif()
endif()
