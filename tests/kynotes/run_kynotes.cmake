# Runs kynotes once in a scratch folder and compares what it printed, its
# exit status and, where given, a file it left, with what is expected. Run
# with cmake -P and these variables:
#   KYNOTES        the program
#   EMULATOR       optional: the program that runs it, words joined by "|"
#   ARGS           its arguments, words joined by "|"
#   WORKDIR        a scratch folder, emptied first; the program runs in it
#   FILES          optional: files copied into WORKDIR first, joined by "|"
#   EXPECT_OUT     optional: the file holding the expected standard output
#   EXPECT_ERR     optional: the file holding the expected standard error
#   EXPECT_STATUS  the expected exit status (default 0)
#   RESULT         optional: a file in WORKDIR that must then hold exactly...
#   RESULT_EXPECT  ...the bytes of this file
# Line ends of the output are compared as "\n"; the result's bytes exactly.

foreach(required KYNOTES ARGS WORKDIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_kynotes: ${required} is not set")
  endif()
endforeach()
if(NOT DEFINED EXPECT_STATUS OR EXPECT_STATUS STREQUAL "")
  set(EXPECT_STATUS 0)
endif()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
string(REPLACE "|" ";" files "${FILES}")
foreach(copy IN LISTS files)
  file(COPY "${copy}" DESTINATION "${WORKDIR}")
endforeach()

string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" args "${ARGS}")
execute_process(
  COMMAND ${emulator} "${KYNOTES}" ${args}
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE actual_out
  ERROR_VARIABLE actual_err
  RESULT_VARIABLE status)

set(failures "")
foreach(stream IN ITEMS out err)
  string(TOUPPER "${stream}" upper)
  string(REPLACE "\r\n" "\n" actual "${actual_${stream}}")
  if(EXPECT_${upper})
    file(READ "${EXPECT_${upper}}" expected)
    string(REPLACE "\r\n" "\n" expected "${expected}")
  else()
    set(expected "")
  endif()
  if(NOT actual STREQUAL expected)
    file(WRITE "${WORKDIR}/actual.${stream}" "${actual}")
    string(APPEND failures "standard ${stream} differs from ${EXPECT_${upper}}:\n"
           "---- expected\n${expected}---- actual (also in ${WORKDIR}/actual.${stream})\n"
           "${actual}----\n")
  endif()
endforeach()

if(NOT status STREQUAL "${EXPECT_STATUS}")
  string(APPEND failures "exit status ${status}, expected ${EXPECT_STATUS}\n")
endif()

if(RESULT)
  file(SHA256 "${WORKDIR}/${RESULT}" actual_hash)
  file(SHA256 "${RESULT_EXPECT}" expected_hash)
  if(NOT actual_hash STREQUAL expected_hash)
    string(APPEND failures "${RESULT} differs from ${RESULT_EXPECT}\n")
  endif()
endif()

if(failures)
  message("kynotes ${ARGS}\n${failures}")
  message(FATAL_ERROR "kynotes ${ARGS}: not as expected")
endif()
