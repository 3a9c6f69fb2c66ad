# Fails unless the sample report in PAGE (the indented block that begins with
# "kyhostcheck: the host libraries in hostlibs") is what kyhostcheck prints
# for FOLDER, copied as hostlibs beside it: its lines, "…" standing for any
# number of lines, in the order printed, and the current VERSION with them.
# The sample is the 32-bit Windows report; run through EMULATOR when set.
file(READ "${PAGE}" page)
string(REPLACE ";" "<semicolon>" page "${page}")
string(REGEX MATCH "\n    kyhostcheck: the host libraries in hostlibs[^\n]*(\n    [^\n]*)*" sample
       "${page}")
if(sample STREQUAL "")
  message(FATAL_ERROR "${PAGE} has no sample report")
endif()
string(REGEX REPLACE "\n    " "\n" sample "${sample}")
string(STRIP "${sample}" sample)

set(run "${WORK}/hostlibs")
file(REMOVE_RECURSE "${run}")
file(COPY "${FOLDER}/" DESTINATION "${run}")
execute_process(COMMAND ${EMULATOR} ${PROBE} hostlibs WORKING_DIRECTORY "${WORK}"
                OUTPUT_VARIABLE out)
string(REPLACE "\r" "" out "${out}")
string(REPLACE ";" "<semicolon>" out "${out}")
string(REPLACE "\n" ";" printed "${out}")
string(REPLACE "\n" ";" wanted "${sample}")

# Each sample line must be the next printed line, or, after "…", a later one.
set(at 0)
set(skipping FALSE)
list(LENGTH printed count)
foreach(line IN LISTS wanted)
  if(line STREQUAL "…")
    set(skipping TRUE)
    continue()
  endif()
  set(found FALSE)
  while(at LESS count)
    list(GET printed ${at} got)
    math(EXPR at "${at} + 1")
    if(got STREQUAL line)
      set(found TRUE)
      break()
    elseif(NOT skipping)
      break()
    endif()
  endwhile()
  if(NOT found)
    string(REPLACE "<semicolon>" ";" line "${line}")
    string(REPLACE "<semicolon>" ";" out "${out}")
    message(FATAL_ERROR "the sample line is not printed where the page shows it:\n  ${line}\n"
                        "--- report:\n${out}")
  endif()
  set(skipping FALSE)
endforeach()
if(NOT sample MATCHES "checked for KyGfxUtil ${VERSION}\n")
  message(FATAL_ERROR "the sample does not name KyGfxUtil ${VERSION}")
endif()
