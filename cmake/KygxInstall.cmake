# What `cmake --install` lays out for a host developer, by component:
#   runtime      bin/KyGfxUtil.dll (Windows) or lib/KyGfxUtil.so
#   development  include/kygfxutil*.h; on Windows lib/libKyGfxUtil.dll.a and
#                lib/KyGfxUtil.lib (MSVC-style); on Linux a CMake package
#                (KyGfxUtil::KyGfxUtil) and KyGfxUtil.pc
#   doc          share/doc/KyGfxUtil/: the integrator's README
#                (docs/package/README.md), LICENSE, CHANGELOG, the pages of
#                kygx_package_pages in docs/ and the example host
#   hostcheck    bin/kyhostcheck, the probe of a host's libraries, once built
#   kynotes      bin/kynotes, the note section checker, once built (it carries
#                the plug-in's code and a host of its own: nothing beside it)
#   debug        the debug files of the DLL, kyhostcheck.exe and kynotes.exe, in bin/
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
install(FILES ${PROJECT_BINARY_DIR}/include/kygfxutil.h
              ${PROJECT_BINARY_DIR}/include/kygfxutil_host.h
        DESTINATION include COMPONENT development)

# The pages a host developer reads; the repository's others (benchmarks,
# hardening) are about how the plug-in is built and tested.
set(kygx_package_pages abi.md commands.md host-check.md kynotes.md kynotes-timeline.svg notehost.md
                        section-format.md win32.md)
install(FILES docs/package/README.md LICENSE CHANGELOG.md DESTINATION ${KYGX_DOC_DIR}
        COMPONENT doc)
list(TRANSFORM kygx_package_pages PREPEND docs/ OUTPUT_VARIABLE kygx_page_files)
install(FILES ${kygx_page_files} DESTINATION ${KYGX_DOC_DIR}/docs COMPONENT doc)
install(FILES examples/host/example_host.c DESTINATION ${KYGX_DOC_DIR}/examples/host
        COMPONENT doc)

# The components of the default install, which KygxPackage archives: these
# three and that of each shipped program that is built.
set(KYGX_DEFAULT_COMPONENTS runtime development doc)
# kygx_install_program(<target> <component>): the program in bin/ as a
# component of the default install, when it is built.
function(kygx_install_program target component)
  if(TARGET ${target})
    install(TARGETS ${target} RUNTIME DESTINATION bin COMPONENT ${component})
    set(KYGX_DEFAULT_COMPONENTS ${KYGX_DEFAULT_COMPONENTS} ${component} PARENT_SCOPE)
  endif()
endfunction()
kygx_install_program(kyhostcheck hostcheck)
kygx_install_program(kynotes kynotes)

if(WIN32)
  # The module-definition file stays behind: it is dlltool's input for the
  # import libraries, which the package holds, and no toolchain links with it.
  include(KygxMsvcImportLib)
  if(TARGET kygx_msvc_import_lib)
    install(FILES ${KYGX_MSVC_IMPORT_LIB} DESTINATION lib COMPONENT development)
  endif()
  # The debug files install where they are split off (KygxDebugFile.cmake).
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
