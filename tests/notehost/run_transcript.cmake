# Runs a tool (notehost, kynotes) once in a scratch folder and compares what
# it printed, its exit status and, where given, a file it left, with what is
# expected. Run with cmake -P and these variables:
#   PROGRAM          the program
#   EMULATOR         optional: the program that runs it, words joined by "|"
#   ARGS             optional: its arguments, words joined by "|"
#   STDIN            optional: a file it reads as its standard input
#   WORKDIR          a scratch folder, emptied first; the program runs in it
#   FILES            optional: files copied into WORKDIR first, joined by "|"
#                    (a folder with a trailing "/": the files in it)
#   EXPECT_OUT       optional: the file holding the expected standard output
#                    (none: the program prints nothing there)
#   EXPECT_ERR       optional: the file holding the expected standard error
#   STDERR_MATCHES   optional: a regular expression standard error must match
#                    (with neither, standard error is not compared)
#   EXPECT_STATUS    the expected exit status (default 0)
#   RESULT           optional: a file in WORKDIR that must then hold exactly...
#   RESULT_EXPECT    ...the bytes of this file
# Line ends of the output are compared as "\n": a "\r\n" printed on Windows
# counts the same. The result's bytes are compared exactly.

foreach(required PROGRAM WORKDIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_transcript: ${required} is not set")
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
set(input_args)
if(STDIN)
  set(input_args INPUT_FILE "${STDIN}")
endif()
execute_process(
  COMMAND ${emulator} "${PROGRAM}" ${args}
  WORKING_DIRECTORY "${WORKDIR}"
  ${input_args}
  OUTPUT_VARIABLE actual_out
  ERROR_VARIABLE actual_err
  RESULT_VARIABLE status)

function(normalise_line_ends variable)
  string(REPLACE "\r\n" "\n" text "${${variable}}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
normalise_line_ends(actual_out)
normalise_line_ends(actual_err)

# Standard output always; standard error where an expectation is given.
set(failures "")
foreach(stream IN ITEMS out err)
  string(TOUPPER "${stream}" upper)
  if(EXPECT_${upper})
    file(READ "${EXPECT_${upper}}" expected)
    normalise_line_ends(expected)
  elseif(stream STREQUAL "out")
    set(expected "")
  else()
    continue()
  endif()
  if(NOT actual_${stream} STREQUAL expected)
    file(WRITE "${WORKDIR}/actual.${stream}" "${actual_${stream}}")
    string(APPEND failures "standard ${stream} differs from ${EXPECT_${upper}}:\n"
           "---- expected\n${expected}---- actual (also in ${WORKDIR}/actual.${stream})\n"
           "${actual_${stream}}----\n")
  endif()
endforeach()
if(STDERR_MATCHES AND NOT actual_err MATCHES "${STDERR_MATCHES}")
  string(APPEND failures "standard error does not match ${STDERR_MATCHES}:\n${actual_err}\n")
endif()

if(NOT status STREQUAL "${EXPECT_STATUS}")
  string(APPEND failures "exit status ${status}, expected ${EXPECT_STATUS}\n"
         "standard error:\n${actual_err}\n")
endif()

if(RESULT)
  file(SHA256 "${WORKDIR}/${RESULT}" actual_hash)
  file(SHA256 "${RESULT_EXPECT}" expected_hash)
  if(NOT actual_hash STREQUAL expected_hash)
    string(APPEND failures "${RESULT} differs from ${RESULT_EXPECT}\n")
  endif()
endif()

if(failures)
  get_filename_component(name "${PROGRAM}" NAME_WE)
  message("${name} ${ARGS}\n${failures}")  # verbatim, as FATAL_ERROR would reflow it
  message(FATAL_ERROR "${name} ${ARGS}: not as expected")
endif()
