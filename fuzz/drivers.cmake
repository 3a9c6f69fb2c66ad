# The fuzz targets' logic as a library of plain functions, linked by the
# libFuzzer targets and by the replay test of the stored inputs. Included from
# fuzz/ and from tests/; defined once.
if(NOT TARGET kygx_fuzz_drivers)
  set(kygx_fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
  add_library(kygx_fuzz_drivers STATIC
    ${kygx_fuzz_dir}/drivers/command_driver.cpp
    ${kygx_fuzz_dir}/drivers/memory_file.cpp
    ${kygx_fuzz_dir}/drivers/note_view.cpp
    ${kygx_fuzz_dir}/drivers/round_trip.cpp
    ${kygx_fuzz_dir}/drivers/section_driver.cpp)
  target_include_directories(kygx_fuzz_drivers PUBLIC ${kygx_fuzz_dir}/drivers
                             ${PROJECT_SOURCE_DIR}/notes)
  # The plug-in as the host loads it: the shared library, whose state
  # (the last suppress-label flag) is the one the exports use.
  target_link_libraries(kygx_fuzz_drivers PUBLIC KyGfxUtil KyUtil KyUtMem KyUtOM)
  # Scratch files with names of their own where no in-memory stream exists.
  include(${PROJECT_SOURCE_DIR}/tests/support/scratch_file.cmake)
  target_link_libraries(kygx_fuzz_drivers PRIVATE kygx_scratch_file)
  kygx_target_defaults(kygx_fuzz_drivers)
endif()
