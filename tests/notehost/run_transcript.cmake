# Runs notehost on one script and compares what it printed with the
# expected transcript. Run with cmake -P and these variables:
#   NOTEHOST         the program
#   EMULATOR         optional: the program that runs it, words joined by "|"
#   SCRIPT           the script
#   EXPECT_OUT       the file holding the expected standard output, exactly
#   EXPECT_ERR       optional: the file holding the expected standard error
#   STDERR_MATCHES   optional: a regular expression standard error must match
#   EXPECT_STATUS    the expected exit status (default 0)
#   OPTIONS          optional: options before the script, words joined by "|"
#   STDIN            ON: the script goes to standard input and "-" is passed
#   WORKDIR          a scratch folder, emptied first; the program runs in it
#   FIXTURES         optional: a folder whose files are copied into WORKDIR
# Line ends are compared as "\n": a "\r\n" printed on Windows counts the same.

foreach(required NOTEHOST SCRIPT EXPECT_OUT WORKDIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "run_transcript: ${required} is not set")
  endif()
endforeach()
if(NOT DEFINED EXPECT_STATUS OR EXPECT_STATUS STREQUAL "")
  set(EXPECT_STATUS 0)
endif()

file(REMOVE_RECURSE "${WORKDIR}")
file(MAKE_DIRECTORY "${WORKDIR}")
if(FIXTURES)
  file(GLOB fixture_files "${FIXTURES}/*")
  file(COPY ${fixture_files} DESTINATION "${WORKDIR}")
endif()

string(REPLACE "|" ";" emulator "${EMULATOR}")
string(REPLACE "|" ";" options "${OPTIONS}")
if(STDIN)
  set(input_args INPUT_FILE "${SCRIPT}")
  set(script_arg -)
else()
  set(input_args)
  set(script_arg "${SCRIPT}")
endif()

execute_process(
  COMMAND ${emulator} "${NOTEHOST}" ${options} "${script_arg}"
  WORKING_DIRECTORY "${WORKDIR}"
  ${input_args}
  OUTPUT_VARIABLE actual_out
  ERROR_VARIABLE actual_err
  RESULT_VARIABLE status)

function(normalise_line_ends variable)
  string(REPLACE "\r\n" "\n" text "${${variable}}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")
normalise_line_ends(actual_out)
normalise_line_ends(actual_err)
file(READ "${EXPECT_OUT}" expected_out)
normalise_line_ends(expected_out)
if(NOT actual_out STREQUAL expected_out)
  file(WRITE "${WORKDIR}/actual.out" "${actual_out}")
  string(APPEND failures "standard output differs from ${EXPECT_OUT}:\n"
         "---- expected\n${expected_out}---- actual (also in ${WORKDIR}/actual.out)\n"
         "${actual_out}----\n")
endif()

if(EXPECT_ERR)
  file(READ "${EXPECT_ERR}" expected_err)
  normalise_line_ends(expected_err)
  if(NOT actual_err STREQUAL expected_err)
    string(APPEND failures "standard error differs from ${EXPECT_ERR}:\n"
           "---- expected\n${expected_err}---- actual\n${actual_err}----\n")
  endif()
endif()
if(STDERR_MATCHES AND NOT actual_err MATCHES "${STDERR_MATCHES}")
  string(APPEND failures "standard error does not match ${STDERR_MATCHES}:\n${actual_err}\n")
endif()

if(NOT status STREQUAL "${EXPECT_STATUS}")
  string(APPEND failures "exit status ${status}, expected ${EXPECT_STATUS}\n"
         "standard error:\n${actual_err}\n")
endif()

if(failures)
  message("${SCRIPT}\n${failures}")  # verbatim, as FATAL_ERROR would reflow it
  message(FATAL_ERROR "the transcript of ${SCRIPT} differs")
endif()
