# Reading the host header's two statements of its services: the one reader
# of them, for the script-mode checks and, at configure time, the Win32
# import check.
#
# kygx_host_header_services(<header> <declared> <listed>) sets <declared> to
# the services the header declares (at the start of a line a library's
# linkage macro, the result type, KYGX_CALL and the name) and <listed> to
# those its KYGX_FOR_EACH_HOST_SERVICE lists, each as <library>:<name>
# (KyUtMem:KyUtMemAlloc), in the header's order.
function(kygx_host_header_services header declared_out listed_out)
  file(READ ${header} text)
  set(library_IL KyUtil)
  set(library_MEM KyUtMem)
  set(library_OM KyUtOM)

  string(REGEX MATCHALL "\nKYUT(IL|MEM|OM)_API [^;(]*KYGX_CALL[ \n]+KyUt[A-Za-z]+\\("
         declarations "${text}")
  set(declared)
  foreach(declaration IN LISTS declarations)
    string(REGEX MATCH "KYUT(IL|MEM|OM)_API" macro "${declaration}")
    set(library ${library_${CMAKE_MATCH_1}})
    string(REGEX MATCH "KyUt[A-Za-z]+\\($" name "${declaration}")
    string(REGEX REPLACE "\\($" "" name "${name}")
    list(APPEND declared ${library}:${name})
  endforeach()

  # The list: the macro's definition runs over the lines that end in a
  # backslash, and the one after the last of them.
  string(REGEX MATCH "#define KYGX_FOR_EACH_HOST_SERVICE\\(X\\)([^\n]*\\\\\n)*[^\n]*" body
         "${text}")
  string(REGEX MATCHALL "X\\(KyUt[A-Za-z]+, *KyUt[A-Za-z]+\\)" entries "${body}")
  set(listed)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "X\\((KyUt[A-Za-z]+), *(KyUt[A-Za-z]+)\\)" "\\2:\\1" entry "${entry}")
    list(APPEND listed ${entry})
  endforeach()

  set(${declared_out} ${declared} PARENT_SCOPE)
  set(${listed_out} ${listed} PARENT_SCOPE)
endfunction()
