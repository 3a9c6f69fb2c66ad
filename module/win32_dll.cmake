# The plug-in as the Windows DLL a host of any age loads (included from
# module/CMakeLists.txt on Windows only).
#
# - Exports: the module-definition file made from the export list alone, by
#   undecorated name at the ordinals it gives (cmake/KygxDllExports.cmake).
# - Start-up: none of the C runtime's (-nostartfiles). Its DLL start-up code
#   brings a TLS directory, and Windows keeps sending thread notifications
#   to a DLL with static TLS. DllMain in dll_main.cpp is the entry point the
#   loader calls. It runs no static constructors, so the plug-in has none
#   (the PE check looks), and without the runtime's pseudo-relocation code
#   nothing may be imported as data (--disable-auto-import).
# - Runtime: libgcc and the pieces of libstdc++ that the number conversions
#   need are linked in (-static), no threading library: no_unwind.cpp keeps
#   the C++ exception support out (docs/win32.md), and discard_unwind.ld the
#   unwind tables that nothing reads.
# - Release: debug information goes into KyGfxUtil.dll.debug beside the DLL,
#   which is stripped and names that file in its .gnu_debuglink section.
# - Version resource: version.rc.in, from the project's version.
include(KygxDllExports)
enable_language(RC)

kygx_dll_exports(KyGfxUtil ${KYGX_DEF_FILE})

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/version.rc
               @ONLY)
target_sources(KyGfxUtil PRIVATE dll_main.cpp no_unwind.cpp
                                 ${CMAKE_CURRENT_BINARY_DIR}/version.rc)

# The plug-in's own objects carry debug information for the .debug file,
# their frames in it (.debug_frame) rather than in unwind tables.
foreach(target IN ITEMS KyGfxUtil ${kygx_plugin_subsystems})
  target_compile_options(${target} PRIVATE
                         $<$<COMPILE_LANGUAGE:CXX>:-g;-fno-asynchronous-unwind-tables>)
endforeach()

set(kygx_discard_unwind ${CMAKE_CURRENT_SOURCE_DIR}/discard_unwind.ld)
target_link_options(KyGfxUtil PRIVATE -static -nostartfiles -Wl,-e,_DllMain@12
                    -Wl,--disable-auto-import -Wl,-T,${kygx_discard_unwind}
                    -Wl,-Map=${CMAKE_CURRENT_BINARY_DIR}/KyGfxUtil.map)
set_property(TARGET KyGfxUtil APPEND PROPERTY LINK_DEPENDS ${kygx_discard_unwind})

include(KygxDebugFile)
kygx_split_debug_file(KyGfxUtil KyGfxUtil.dll)
