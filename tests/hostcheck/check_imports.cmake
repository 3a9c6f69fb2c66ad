# Fails unless the services kyhostcheck resolves are exactly the host
# services the plug-in imports (read from PLUGIN with OBJDUMP), and unless
# the probe itself imports none of the host libraries. The probe runs on
# FOLDER (through EMULATOR when set) to list what it resolves.
execute_process(COMMAND ${OBJDUMP} -p ${PLUGIN} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PLUGIN} failed")
endif()

set(imported)
if(headers MATCHES "DLL Name:")
  # PE: the members listed under each host library's "DLL Name:" line.
  string(REPLACE "\n" ";" lines "${headers}")
  set(inHost FALSE)
  foreach(line IN LISTS lines)
    if(line MATCHES "DLL Name: (.*)")
      set(inHost FALSE)
      if(CMAKE_MATCH_1 MATCHES "^KyUt(il|Mem|OM)\\.dll$")
        set(inHost TRUE)
      endif()
    elseif(inHost AND line MATCHES "^\t[0-9a-fA-F]+[ \t]+[0-9]+[ \t]+(Ky[A-Za-z]+)$")
      list(APPEND imported ${CMAKE_MATCH_1})
    endif()
  endforeach()
else()
  # ELF: the undefined dynamic symbols of the host's prefix.
  execute_process(COMMAND ${OBJDUMP} -T ${PLUGIN} OUTPUT_VARIABLE symbols)
  string(REGEX MATCHALL "\\*UND\\*[^\n]* KyUt[A-Za-z]+\n" lines "${symbols}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "KyUt[A-Za-z]+" name "${line}")
    list(APPEND imported ${name})
  endforeach()
endif()

execute_process(COMMAND ${EMULATOR} ${PROBE} ${FOLDER} OUTPUT_VARIABLE report)
string(REGEX MATCHALL "exports Ky[A-Za-z]+: " lines "${report}")
set(resolved)
foreach(line IN LISTS lines)
  string(REGEX MATCH "Ky[A-Za-z]+" name "${line}")
  list(APPEND resolved ${name})
endforeach()

list(SORT imported)
list(REMOVE_DUPLICATES imported)
list(SORT resolved)
if(NOT imported STREQUAL resolved OR imported STREQUAL "")
  message(FATAL_ERROR "the plug-in imports:\n  ${imported}\nkyhostcheck resolves:\n  ${resolved}")
endif()

execute_process(COMMAND ${OBJDUMP} -p ${PROBE} OUTPUT_VARIABLE probeHeaders)
if(probeHeaders MATCHES "(NEEDED +lib|DLL Name: )KyUt(il|Mem|OM)")
  message(FATAL_ERROR "kyhostcheck imports a host library:\n${probeHeaders}")
endif()
