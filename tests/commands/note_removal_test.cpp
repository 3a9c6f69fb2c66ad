// REMOVENOTE and REMOVEALLNOTES.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

class NoteRemovalCommands : public LeakCheckedTest {};

TEST_F(NoteRemovalCommands, RemoveNoteRedrawsOnlyAfterACleanRemoval) {
  const CommandRow rows[] = {
      {.label = "a note in the list",
       .start = kThree,
       .command = "REMOVENOTE",
       .args = "2",
       .ack = MsgAck,
       .notes = kOne + kThreeLine,
       .redraws = true,
       .argsAfter = "2|"},
      {.label = "spaces before, text after",
       .start = kThree,
       .command = "REMOVENOTE",
       .args = " 2 trailing",
       .ack = MsgAck,
       .notes = kOne + kThreeLine,
       .redraws = true,
       .argsAfter = " 2|trailing|",
       .conn = Conn::kQueue},
      {.label = "no such note: accepted, not redrawn",
       .start = kThree,
       .command = "REMOVENOTE",
       .args = "9",
       .ack = MsgAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "9|",
       .conn = Conn::kQueue},
      {.label = "no list: accepted, not redrawn",
       .start = kNoList,
       .command = "REMOVENOTE",
       .args = "2",
       .ack = MsgAck,
       .notes = "null",
       .redraws = false,
       .argsAfter = "2|"},
      {.label = "a number without leading digit",
       .start = kThree,
       .command = "REMOVENOTE",
       .args = "x2",
       .ack = MsgNack,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "x2|"},
      {.label = "no number",
       .start = kNoList,
       .command = "REMOVENOTE",
       .args = "",
       .ack = MsgNack,
       .notes = "null",
       .redraws = false,
       .argsAfter = "|"},
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(NoteRemovalCommands, RemoveAllNotesEmptiesAnExistingList) {
  const CommandRow rows[] = {
      {.label = "three notes; the text is not read",
       .start = kThree,
       .command = "REMOVEALLNOTES",
       .args = "not read",
       .ack = MsgAck,
       .notes = "",
       .redraws = true,
       .argsAfter = "not read|"},
      {.label = "an empty list",
       .start = kEmpty,
       .command = "REMOVEALLNOTES",
       .args = "",
       .ack = MsgAck,
       .notes = "",
       .redraws = true,
       .argsAfter = "|"},
      {.label = "no list",
       .start = kNoList,
       .command = "REMOVEALLNOTES",
       .args = "",
       .ack = MsgAck,
       .notes = "null",
       .redraws = false,
       .argsAfter = "|"},
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
