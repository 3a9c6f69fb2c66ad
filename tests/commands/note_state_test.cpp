// SETALLNOTES, SETNOTELABEL and SETNOTE.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Tests the three commands that change a note's status or label flag, and how strictly each reads
// its text. SETALLNOTES takes just a keyword, while the other two take a number first and split it
// off at a space. They differ in what they check and in what they do without a list, so the
// parsing code of one cannot simply be reused for another.
class NoteStateCommands : public LeakCheckedTest {};

const RowBuilder setAll{"SETALLNOTES"};
const RowBuilder setLabel{"SETNOTELABEL"};
const RowBuilder setNote{"SETNOTE"};

// The three seed notes, all with status `s`.
std::string allStatus(int s) {
  const std::string v = std::to_string(s);
  // Only the status varies; note 2 keeps its suppressed label and its interval, which a change of
  // status must not touch.
  return "#1 s=" + v + " l=0 m=\"One\" i=null\n#2 s=" + v + " l=1 m=\"Two\" i=[1..2]\n#3 s=" + v +
         " l=0 m=\"Three\" i=null\n";
}

TEST_F(NoteStateCommands, SetAllNotesSetsEveryStatusByKeyword) {
  // The keyword is upper-cased and compared over the keyword's own length, so OFFICE counts as OFF
  // and gives status 2, while a lone "o" matches nothing. An empty list is accepted and redrawn. A
  // missing list is rejected before the text is read, which is why "on more" stays uncut and in
  // lower case.
  const CommandRow rows[] = {
      setAll("on", kThree, "on", MsgAck, allStatus(NoteStatusOn), true, "ON|"),
      setAll("a keyword that goes on after OFF", kThree, "OFFICE", MsgAck, allStatus(NoteStatusOff),
             true, "OFFICE|"),
      setAll("a newline ends the keyword", kThree, "interval\nmore", MsgAck,
             allStatus(NoteStatusInterval), true, "INTERVAL|more|"),
      setAll("an empty list", kEmpty, "on", MsgAck, "", true, "ON|"),
      setAll("an unrecognised keyword", kThree, "bogus", MsgNack, kThreeDump, false, "BOGUS|"),
      setAll("shorter than a keyword", kThree, "o", MsgNack, kThreeDump, false, "O|"),
      setAll("no keyword", kThree, "  ", MsgNack, kThreeDump, false, "  |"),
      setAll("no list: the keyword is not read", kNoList, "on more", MsgNack, "null", false,
             "on more|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(NoteStateCommands, SetNoteLabelTakesTheRestAfterOneSpace) {
  // Gives the number "x" a note to hit: it converts to 0, and kThree has no note 0.
  const Seed zero = std::vector<NoteDescription>{{.number = 0, .message = "Zero"}};
  // Everything after the first space is the keyword field, with no skipping and no further cut. "1
  // off" therefore yields " OFF", which fails on its leading space, while "offline now" passes
  // because it begins with OFF. The number is not tested for a leading digit, so "+1" is note 1
  // and "x" is note 0. As in LABELSTATE, ON stores 0 and OFF stores 1.
  const CommandRow rows[] = {
      setLabel("ON lets the label show", kThree, "2 on", MsgAck,
               kOne + "#2 s=1 l=0 m=\"Two\" i=[1..2]\n" + kThreeLine, true, "2|ON|"),
      setLabel("OFF suppresses it; the whole rest is upper-cased", kThree, "1 offline now", MsgAck,
               "#1 s=0 l=1 m=\"One\" i=null\n" + kTwo + kThreeLine, true, "1|OFFLINE NOW|"),
      setLabel("a sign before the number", kThree, "+1 off", MsgAck,
               "#1 s=0 l=1 m=\"One\" i=null\n" + kTwo + kThreeLine, true, "+1|OFF|"),
      setLabel("a number without digits is note 0", zero, "x off", MsgAck,
               "#0 s=0 l=1 m=\"Zero\" i=null\n", true, "x|OFF|"),
      setLabel("two spaces leave a space before the keyword", kThree, "1  off", MsgNack, kThreeDump,
               false, "1| OFF|"),
      setLabel("INTERVAL is no label keyword", kThree, "1 interval", MsgNack, kThreeDump, false,
               "1|INTERVAL|"),
      setLabel("no such note", kThree, "9 on", MsgNack, kThreeDump, false, "9|ON|"),
      setLabel("no keyword after the space", kThree, "1 ", MsgNack, kThreeDump, false, "1||"),
      setLabel("no list: the keyword stays as sent", kNoList, "1 on", MsgNack, "null", false,
               "1|on|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(NoteStateCommands, SetNoteSetsOneStatus) {
  // Here the number must begin with a digit, but "1x" passes as 1. Only a space ends it: in
  // "1\non" the newline becomes part of the number field and no keyword is left. Spaces before the
  // keyword are skipped, unlike in SETNOTELABEL, and the keyword again matches by its beginning.
  const CommandRow rows[] = {
      setNote("spaces before and between", kThree, "  3   interval", MsgAck,
              kOne + kTwo + "#3 s=0 l=0 m=\"Three\" i=null\n", true, "  3|  INTERVAL|"),
      setNote("a keyword that goes on after OFF; text after it ignored", kThree, "1 OFFICE hours",
              MsgAck, "#1 s=2 l=0 m=\"One\" i=null\n" + kTwo + kThreeLine, true, "1|OFFICE|hours|"),
      setNote("text after the digits of the number", kThree, "1x on", MsgAck,
              "#1 s=1 l=0 m=\"One\" i=null\n" + kTwo + kThreeLine, true, "1x|ON|"),
      setNote("only a newline between: the number takes both", kThree, "1\non", MsgNack, kThreeDump,
              false, "1\non|"),
      setNote("a number without leading digit", kThree, "x on", MsgNack, kThreeDump, false,
              "x|on|"),
      setNote("an unrecognised keyword", kThree, "1 bogus", MsgNack, kThreeDump, false, "1|BOGUS|"),
      setNote("no such note", kThree, "9 on", MsgNack, kThreeDump, false, "9|ON|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

// With no note list SETNOTE is accepted once both tokens are there and the
// number passes the leading-digit test; the keyword is not examined and
// nothing is created.
TEST_F(NoteStateCommands, SetNoteWithoutListAcceptsWhatPassedTheTokenChecks) {
  // The same "1 bogus" is rejected when a list exists. SETALLNOTES and SETNOTELABEL differ from
  // this too: they reject a command when there is no list. The keyword left in lower case shows
  // that it was split off but not processed.
  const CommandRow rows[] = {
      setNote("a valid command", kNoList, "1 on", MsgAck, "null", false, "1|on|"),
      setNote("an unrecognised keyword is not examined", kNoList, "1 bogus", MsgAck, "null", false,
              "1|bogus|"),
      setNote("the keyword missing", kNoList, "1", MsgNack, "null", false, "1|"),
      setNote("a number without leading digit", kNoList, "x on", MsgNack, "null", false, "x|on|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
