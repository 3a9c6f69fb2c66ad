# kygx_dll_exports(<target> <def file>): the export table of a Windows DLL
# from its module-definition file alone, by undecorated name.
#
# The file names each function with its stdcall decoration (Name@N), so the
# link fails when a function's convention or argument size drifts from its
# header; --kill-at exports the names undecorated, as the host's libraries
# and the host itself name them. The linker's import library loses the
# decoration too, while callers compiled against the headers reference
# _Name@N (or __imp__Name@N): dlltool rebuilds it from the same file, with
# decorated symbols that import the undecorated names.
function(kygx_dll_exports target def)
  if(NOT WIN32)
    return()
  endif()
  target_sources(${target} PRIVATE ${def})
  target_link_options(${target} PRIVATE -Wl,--kill-at)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${def})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_DLLTOOL} --kill-at --input-def ${def}
            --dllname $<TARGET_FILE_NAME:${target}> --output-lib $<TARGET_LINKER_FILE:${target}>
    VERBATIM)
endfunction()
