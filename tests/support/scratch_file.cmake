# The scratch-file helper as a library of its own, without GoogleTest, for the
# test support library, the fuzz drivers and the benchmarks. Included from
# each; defined once.
if(NOT TARGET kygx_scratch_file)
  add_library(kygx_scratch_file STATIC ${CMAKE_CURRENT_LIST_DIR}/scratch_file.cpp)
  target_include_directories(kygx_scratch_file PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  kygx_target_defaults(kygx_scratch_file)
endif()
