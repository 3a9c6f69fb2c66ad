# Runs kyhostcheck with OPTIONS on FOLDER (none when empty; through EMULATOR
# when set), and fails unless its exit status is EXPECT_EXIT, its output
# names the plug-in VERSION (unless VERSION is empty), and the checks that
# fail are exactly EXPECT_FAILS: each failing line's check name begins with
# one of them, one line for each, and the line ends with "; fix: " and a fix
# that the table of PAGE (docs/host-check.md) gives; and it says each text of
# EXPECT_TEXT. Lists are separated by "|".
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" expected "${EXPECT_FAILS}")

execute_process(COMMAND ${EMULATOR} ${PROBE} ${options} ${FOLDER}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
string(REPLACE "\r" "" out "${out}")
# The report's semicolons would split CMake's lists.
string(REPLACE ";" "<semicolon>" out "${out}")
file(READ "${PAGE}" page)
string(REPLACE ";" "<semicolon>" page "${page}")

set(problems)
if(NOT status STREQUAL EXPECT_EXIT)
  list(APPEND problems "exit status ${status}, not ${EXPECT_EXIT}")
endif()
string(REPLACE "." "\\." versionPattern "${VERSION}")
if(NOT VERSION STREQUAL "" AND NOT out MATCHES "KyGfxUtil ${versionPattern}[ \n]")
  list(APPEND problems "the output does not name KyGfxUtil ${VERSION}")
endif()

string(REPLACE "|" ";" texts "${EXPECT_TEXT}")
foreach(text IN LISTS texts)
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    list(APPEND problems "the report does not say: ${text}")
  endif()
endforeach()

string(REGEX MATCHALL "[^\n]*: FAILS: [^\n]*" failing "${out}")
set(unmatched ${expected})
foreach(line IN LISTS failing)
  string(REGEX REPLACE ": FAILS: .*" "" check "${line}")
  if(NOT line MATCHES "<semicolon> fix: ([^\n]+)$")
    list(APPEND problems "no fix at the end of: ${line}")
  else()
    string(FIND "${page}" "${CMAKE_MATCH_1} |" inTable)
    if(inTable EQUAL -1)
      list(APPEND problems "the fix is not in the table of ${PAGE}: ${CMAKE_MATCH_1}")
    endif()
  endif()
  set(found "")
  foreach(prefix IN LISTS unmatched)
    string(FIND "${check}" "${prefix}" at)
    if(at EQUAL 0)
      set(found "${prefix}")
      break()
    endif()
  endforeach()
  if(found STREQUAL "")
    list(APPEND problems "unexpected failure: ${line}")
  else()
    list(REMOVE_ITEM unmatched "${found}")
  endif()
endforeach()
foreach(prefix IN LISTS unmatched)
  list(APPEND problems "no failing line for: ${prefix}")
endforeach()

if(problems)
  list(JOIN problems "\n  " listed)
  string(REPLACE "<semicolon>" ";" listed "${listed}")
  string(REPLACE "<semicolon>" ";" out "${out}")
  message(FATAL_ERROR "kyhostcheck ${FOLDER}:\n  ${listed}\n--- report:\n${out}--- stderr:\n${err}")
endif()
