/*
 * Makes the list after the base class's SetUp and frees it before the base TearDown, so its
 * release is leak-checked.
 */
#include "note_list_fixture.h"

namespace kygx::test {

void setAnimationTime(double time) {
  KyUtAnimState()->currentTime = time;
}

void NoteListTest::SetUp() {
  LeakCheckedTest::SetUp();
  list_ = KyGxNoteInit();
  ASSERT_NE(list_, nullptr);
}

void NoteListTest::TearDown() {
  int32_t error = 0;
  KyGxNoteListFree(list_, &error);
  list_ = nullptr;
  LeakCheckedTest::TearDown();
}

}  // namespace kygx::test
