# kygx_target_defaults(<target>): the project's warning set (warnings are
# errors) and, when KYGX_SANITIZE is on, ASan + UBSan. Applied target by
# target, never globally.
function(kygx_target_defaults target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Werror
      -Wshadow -Wconversion -Wsign-conversion -Wcast-qual
      -Wformat=2 -Wundef)
  endif()
  if(KYGX_SANITIZE)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
