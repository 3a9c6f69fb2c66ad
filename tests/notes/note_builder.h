// Builds note lists for the note store tests through the plug-in's exports
// and the host's services, as the plug-in's own commands do.
#ifndef KYGX_TESTS_NOTES_NOTE_BUILDER_H
#define KYGX_TESTS_NOTES_NOTE_BUILDER_H

#include <utility>
#include <vector>

#include "kygfxutil.h"
#include "note_dump.h"

namespace kygx::test {

// A note to add: its fields, and its intervals (none: no interval list).
struct NoteSpec {
  int32_t status = NoteStatusInterval;
  const char *message = nullptr;
  int32_t suppressLabel = 0;
  std::vector<std::pair<double, double>> intervals;
};

// Gives `note` an owned copy of `text` as its message (it had none).
void setMessage(NoteItem *note, const char *text);

// Adds the closed interval start..stop to `note`, creating its interval list.
void addInterval(NoteItem *note, double start, double stop);

// Appends a note with KyGxNoteAddItem and sets the fields of `desc`.
NoteItem *addNote(NoteList list, const NoteSpec &desc);

// Sets the host's current animation time.
void setAnimationTime(double time);

// A leak-checked test that owns one note list, created with KyGxNoteInit and
// destroyed with KyGxNoteListFree before the leak check.
class NoteListTest : public LeakCheckedTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the fixture's list from `descs`, in order.
  void addNotes(const std::vector<NoteSpec> &descs);

  NoteList list_ = nullptr;
};

}  // namespace kygx::test

#endif  // KYGX_TESTS_NOTES_NOTE_BUILDER_H
