// The fixture of the note store tests: one note list made through the
// plug-in's exports, and the host's animation time.
#ifndef KYGX_TESTS_NOTES_NOTE_LIST_FIXTURE_H
#define KYGX_TESTS_NOTES_NOTE_LIST_FIXTURE_H

#include "kygfxutil.h"
#include "note_description.h"
#include "note_dump.h"

namespace kygx::test {

// Sets the host's current animation time.
void setAnimationTime(double time);

// A leak-checked test that owns one note list, created with KyGxNoteInit and
// destroyed with KyGxNoteListFree before the leak check.
class NoteListTest : public LeakCheckedTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  NoteList list_ = nullptr;
};

}  // namespace kygx::test

#endif  // KYGX_TESTS_NOTES_NOTE_LIST_FIXTURE_H
