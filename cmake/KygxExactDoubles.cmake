# kygx_exact_doubles(<target>): the target's double arithmetic rounds once,
# to double precision, whatever the x87 control word its caller set, and it
# may convert decimal texts with the fast_float headers (Debian's
# libfast-float-dev), which round correctly in such arithmetic. On 32-bit
# x86 that takes SSE2 arithmetic in place of the x87's; elsewhere doubles are
# computed so already. For the stand-in of the host's libraries: the plug-in
# itself keeps the x87 and sets its precision around its own conversions.

# The headers are copied into the build tree: a cross build must not search
# the build machine's /usr/include, which holds that machine's C library.
find_path(KYGX_FAST_FLOAT_INCLUDE_DIR fast_float/fast_float.h NO_CMAKE_FIND_ROOT_PATH)
if(NOT KYGX_FAST_FLOAT_INCLUDE_DIR)
  message(FATAL_ERROR "The stand-in needs the fast_float headers: install libfast-float-dev "
                      "(bash .ci/install.sh installs it)")
endif()
file(COPY ${KYGX_FAST_FLOAT_INCLUDE_DIR}/fast_float DESTINATION ${PROJECT_BINARY_DIR}/third_party/include)
add_library(kygx_fast_float INTERFACE)
target_include_directories(kygx_fast_float SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/third_party/include)

function(kygx_exact_doubles target)
  target_link_libraries(${target} PRIVATE kygx_fast_float)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4 AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(i[3-6]86|x86)$"
     AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -msse2 -mfpmath=sse)
  endif()
endfunction()
