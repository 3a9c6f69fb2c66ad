// REMOVENOTE and REMOVEALLNOTES.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Checks the removal of one note by number and of all notes at once. Both accept a removal that
// finds nothing to do, so the redraw column is what tells a real change from an idle one.
class NoteRemovalCommands : public LeakCheckedTest {};

const RowBuilder removeNote{"REMOVENOTE"};
const RowBuilder removeAll{"REMOVEALLNOTES"};

TEST_F(NoteRemovalCommands, RemoveNoteRedrawsOnlyAfterACleanRemoval) {
  // Only the leading digit is tested: " 2 trailing" removes note 2, while "x2" is rejected. A
  // valid number with no matching note, or no list at all, is accepted.
  const CommandRow rows[] = {
      removeNote("a note in the list", kThree, "2", MsgAck, kOne + kThreeLine, true, "2|"),
      removeNote("spaces before, text after", kThree, " 2 trailing", MsgAck, kOne + kThreeLine,
                 true, " 2|trailing|")
          .over(Conn::kQueue),
      removeNote("no such note: accepted, not redrawn", kThree, "9", MsgAck, kThreeDump, false,
                 "9|")
          .over(Conn::kQueue),
      removeNote("no list: accepted, not redrawn", kNoList, "2", MsgAck, "null", false, "2|"),
      removeNote("a number without leading digit", kThree, "x2", MsgNack, kThreeDump, false, "x2|"),
      removeNote("no number", kNoList, "", MsgNack, "null", false, "|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(NoteRemovalCommands, RemoveAllNotesEmptiesAnExistingList) {
  // An existing list redraws even when it was empty. A missing one does not, and it is not
  // created.
  const CommandRow rows[] = {
      removeAll("three notes; the text is not read", kThree, "not read", MsgAck, "", true,
                "not read|"),
      removeAll("an empty list", kEmpty, "", MsgAck, "", true, "|"),
      removeAll("no list", kNoList, "", MsgAck, "null", false, "|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
