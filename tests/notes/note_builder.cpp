/*
 * Fills notes for the tests and ties one list to the life of each test. addNotes() calls
 * addNote(), which creates the note through the export and then gives it its message and
 * intervals.
 */
#include "note_builder.h"

#include "note_build.h"

namespace kygx::test {

void setMessage(NoteItem *note, const char *text) {
  // A failed assertion leaves only this helper; addNote() carries on with the note's other fields.
  ASSERT_TRUE(giveMessage(note, text));
}

void addInterval(NoteItem *note, double start, double stop) {
  ASSERT_TRUE(giveInterval(note, start, stop));
}

NoteItem *addNote(NoteList list, const NoteSpec &desc) {
  int32_t error = 0;
  NoteItem *note = KyGxNoteAddItem(nullptr, list, 0, &error);
  if (note == nullptr) {
    // An ASSERT cannot be used in a function that returns a value.
    ADD_FAILURE() << "KyGxNoteAddItem failed";
    return nullptr;
  }
  note->status = desc.status;
  note->suppressLabel = desc.suppressLabel;
  if (desc.message != nullptr) setMessage(note, desc.message);
  for (const auto &[start, stop] : desc.intervals) addInterval(note, start, stop);
  return note;
}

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

void NoteListTest::addNotes(const std::vector<NoteSpec> &descs) {
  for (const auto &desc : descs) addNote(list_, desc);
}

}  // namespace kygx::test
