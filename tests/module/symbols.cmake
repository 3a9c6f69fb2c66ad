# Helpers of the symbol checks (check_exports.cmake, check_imports.cmake),
# which run in script mode with NM and LIBRARY set; the host header's
# service-list check uses kygx_expect_same_names too.

# kygx_dynamic_symbols(<out> <nm option> <regex>): the names of the library's
# dynamic symbols that nm lists with the option, where the regex, matched
# against each line ("<value> <type> <name>[@version]"), captures one.
function(kygx_dynamic_symbols out option regex)
  execute_process(
    COMMAND ${NM} -D ${option} ${LIBRARY}
    OUTPUT_VARIABLE table
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${LIBRARY}: ${result}")
  endif()
  string(REPLACE "\n" ";" lines "${table}")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "${regex}")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# kygx_expect_same_names(<what> <expected list> <found list>): fails, naming
# what is missing and what is extra, unless both hold the same names.
function(kygx_expect_same_names what expected found)
  list(SORT expected)
  list(SORT found)
  if(found STREQUAL expected)
    return()
  endif()
  set(extra ${found})
  if(expected)
    list(REMOVE_ITEM extra ${expected})
  endif()
  set(missing ${expected})
  if(found)
    list(REMOVE_ITEM missing ${found})
  endif()
  message(FATAL_ERROR "${what} differ\n  missing: ${missing}\n  besides: ${extra}")
endfunction()
