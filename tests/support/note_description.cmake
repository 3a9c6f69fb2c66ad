# The note builder (note_description.h) as a library of its own, without
# GoogleTest, for the test suites and the benchmarks. Included from each;
# defined once.
if(NOT TARGET kygx_note_description)
  add_library(kygx_note_description STATIC ${CMAKE_CURRENT_LIST_DIR}/note_description.cpp)
  target_include_directories(kygx_note_description PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(kygx_note_description PUBLIC KyGfxUtil)
  kygx_target_defaults(kygx_note_description)
endif()
