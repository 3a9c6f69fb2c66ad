# kygx_split_debug_file(<target> <file name>): after each link of a Windows
# program or DLL written to the runtime output folder as <file name>, its
# debug information goes into <file name>.debug beside it (objcopy
# --only-keep-debug), the file itself is stripped of it and of the COFF
# symbol table, and a .gnu_debuglink section names the .debug file with its
# CRC-32, which debuggers follow. The .debug file installs into bin/ as part
# of the debug component, which only an install that names it lays out.
function(kygx_split_debug_file target file_name)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}>
            $<TARGET_FILE:${target}>.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all $<TARGET_FILE:${target}>
    COMMAND ${CMAKE_COMMAND} -E chdir $<TARGET_FILE_DIR:${target}>
            ${CMAKE_OBJCOPY} --add-gnu-debuglink=$<TARGET_FILE_NAME:${target}>.debug
            $<TARGET_FILE_NAME:${target}>
    BYPRODUCTS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${file_name}.debug
    VERBATIM)
  install(FILES $<TARGET_FILE:${target}>.debug DESTINATION bin COMPONENT debug EXCLUDE_FROM_ALL)
endfunction()
