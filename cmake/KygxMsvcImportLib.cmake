# KyGfxUtil.lib, the MSVC-style import library of the DLL, made by LLVM's
# dlltool from the module-definition file (decorated names, --kill-at: the
# symbols _Name@N import the plain names, as MSVC's stdcall callers need).
# Sets KYGX_MSVC_IMPORT_LIB and the target kygx_msvc_import_lib when the tool
# is found; without it the package lacks the .lib and says so here.
find_program(KYGX_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14)
if(NOT KYGX_LLVM_DLLTOOL)
  message(WARNING "llvm-dlltool not found: no KyGfxUtil.lib (install Debian's llvm)")
  return()
endif()
set(KYGX_MSVC_IMPORT_LIB ${PROJECT_BINARY_DIR}/lib/KyGfxUtil.lib)
add_custom_command(OUTPUT ${KYGX_MSVC_IMPORT_LIB}
  COMMAND ${KYGX_LLVM_DLLTOOL} -m i386 -k -d ${KYGX_DEF_FILE}
          -D KyGfxUtil.dll -l ${KYGX_MSVC_IMPORT_LIB}
  DEPENDS ${KYGX_DEF_FILE}
  COMMENT "MSVC-style import library KyGfxUtil.lib"
  VERBATIM)
add_custom_target(kygx_msvc_import_lib ALL DEPENDS ${KYGX_MSVC_IMPORT_LIB})
