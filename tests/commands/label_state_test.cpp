// LABELNOTES DELETE, SETSTATE and LABELSTATE: one note or ALL.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Covers the LABELNOTES sub-commands that take a designator, either a note number or ALL, and for
// the two state ones a word after it. Parsing goes from left to right and stops at the first bad
// field, which the argument buffers make visible. The redraw column matters here because, unlike
// ADD or INTERVALS, these sub-commands do ask for a redraw when they succeed.
class LabelNotesState : public LeakCheckedTest {};

// The redraw list is connected in these rows, so both a missing and an unwanted redraw key can be
// noticed.
const RowBuilder labelRow{"LABELNOTES", Conn::kQueue};

TEST_F(LabelNotesState, DeleteRemovesOneNoteOrAll) {
  // Deleting note 9, which does not exist, is accepted but not redrawn, while ALL redraws even on
  // an empty list. ALL is upper-cased and must match whole, so ALLX is rejected. In the row
  // without designator the first space ends the sub-command and the second is skipped as a leading
  // space, which leaves no field.
  const CommandRow rows[] = {
      labelRow("one note", kThree, "DELETE 2", MsgAck, kOne + kThreeLine, true, "DELETE|2|"),
      labelRow("text after the designator", kThree, "delete 2\nextra", MsgAck, kOne + kThreeLine,
               true, "DELETE|2|extra|"),
      labelRow("no such note: accepted without redraw", kThree, "DELETE 9", MsgAck, kThreeDump,
               false, "DELETE|9|"),
      labelRow("all, in lower case", kThree, "DELETE all", MsgAck, "", true, "DELETE|ALL|"),
      labelRow("ALL on an empty list", kEmpty, "DELETE ALL", MsgAck, "", true, "DELETE|ALL|"),
      labelRow("no designator", kThree, "DELETE  ", MsgNack, kThreeDump, false, "DELETE| |"),
      labelRow("neither number nor ALL", kThree, "DELETE bogus", MsgNack, kThreeDump, false,
               "DELETE|BOGUS|"),
      labelRow("ALL must match whole", kThree, "DELETE ALLX", MsgNack, kThreeDump, false,
               "DELETE|ALLX|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(LabelNotesState, SetStateSetsStatusOfOneNoteOrAll) {
  // The stored values are 0 for INTERVAL, 1 for ON and 2 for OFF. The state word may run on after
  // a keyword, as INTERVALS does, but a lone O is too short for either ON or OFF. A bad designator
  // ends the command first, so "on" stays in lower case behind BOGUS. Note 9 is rejected here,
  // although DELETE accepts it.
  const CommandRow rows[] = {
      labelRow("all, off", kThree, "SETSTATE all off", MsgAck,
               "#1 s=2 l=0 m=\"One\" i=null\n#2 s=2 l=1 m=\"Two\" i=[1..2]\n"
               "#3 s=2 l=0 m=\"Three\" i=null\n",
               true, "SETSTATE|ALL|OFF|"),
      labelRow("ALL on an empty list", kEmpty, "SETSTATE ALL ON", MsgAck, "", true,
               "SETSTATE|ALL|ON|"),
      labelRow("INTERVALS counts as INTERVAL", kThree, "SETSTATE 2 intervals", MsgAck,
               kOne + "#2 s=0 l=1 m=\"Two\" i=[1..2]\n" + kThreeLine, true,
               "SETSTATE|2|INTERVALS|"),
      labelRow("a newline between, text after", kThree, "SETSTATE 1\noff more", MsgAck,
               "#1 s=2 l=0 m=\"One\" i=null\n" + kTwo + kThreeLine, true, "SETSTATE|1|OFF|more|"),
      labelRow("a single O", kThree, "SETSTATE 1 o", MsgNack, kThreeDump, false, "SETSTATE|1|O|"),
      labelRow("no such note", kThree, "SETSTATE 9 on", MsgNack, kThreeDump, false,
               "SETSTATE|9|ON|"),
      labelRow("neither number nor ALL: the state word is not read", kThree, "SETSTATE bogus on",
               MsgNack, kThreeDump, false, "SETSTATE|BOGUS|on|"),
      labelRow("no state word", kThree, "SETSTATE 1", MsgNack, kThreeDump, false, "SETSTATE|1|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(LabelNotesState, LabelStateSetsTheFlagOfOneNoteOrAll) {
  // The field l says that the label is suppressed, hence the inversion: ON stores 0 and OFF stores
  // 1. Status is separate and must stay, as the "all" row shows with s still 0, 1 and 2. INTERVAL
  // is a valid word for SETSTATE only.
  const CommandRow rows[] = {
      labelRow("ON stores 0", kThree, "LABELSTATE 2 on", MsgAck,
               kOne + "#2 s=1 l=0 m=\"Two\" i=[1..2]\n" + kThreeLine, true, "LABELSTATE|2|ON|"),
      labelRow("OFF stores 1", kThree, "labelstate 1 OFF", MsgAck,
               "#1 s=0 l=1 m=\"One\" i=null\n" + kTwo + kThreeLine, true, "LABELSTATE|1|OFF|"),
      labelRow("all", kThree, "LABELSTATE All off", MsgAck,
               "#1 s=0 l=1 m=\"One\" i=null\n#2 s=1 l=1 m=\"Two\" i=[1..2]\n"
               "#3 s=2 l=1 m=\"Three\" i=null\n",
               true, "LABELSTATE|ALL|OFF|"),
      labelRow("INTERVAL is no label word", kThree, "LABELSTATE 1 interval", MsgNack, kThreeDump,
               false, "LABELSTATE|1|INTERVAL|"),
      labelRow("no such note", kThree, "LABELSTATE 9 on", MsgNack, kThreeDump, false,
               "LABELSTATE|9|ON|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
