// LABELNOTES: the sub-command word, ADD and MODIFY.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Checks how LABELNOTES recognises its sub-command and how two of them write messages. ADD
// requires a number that is free and MODIFY one that is in use, so together they cover both
// outcomes of the note lookup. Number and message are split at quotes in the same way for both,
// after the sub-command word has been cut off and upper-cased.
class LabelNotesMessages : public LeakCheckedTest {};

// What ADD creates for number 7: status 0, label not suppressed and no interval list.
const std::string kSeven = "#7 s=0 l=0 m=\"Seven\" i=null\n";

// A LABELNOTES row: ADD and MODIFY never redraw.
CommandRow labelRow(const char *label, const Seed &start, std::string args, int32_t ack,
                    std::string notes, std::string argsAfter) {
  // The false is the redraw flag: neither an added nor a changed message asks for one, even when
  // accepted.
  return RowBuilder{"LABELNOTES"}(label, start, std::move(args), ack, std::move(notes), false,
                                  std::move(argsAfter));
}

TEST_F(LabelNotesMessages, SubCommandWordsMatchWholeInAnyCase) {
  // Unlike the command word, the sub-command is upper-cased and compared whole, so both "adder"
  // and "mod" fail. It ends at the first space or newline. With nothing behind it the command is
  // rejected before the upper-casing, which is why "add" and "add " keep their lower case in the
  // buffer.
  const CommandRow rows[] = {
      labelRow("mixed case", kThree, "AdD 7 \"Seven\"", MsgAck, kThreeDump + kSeven,
               "ADD|7 |Seven||"),
      labelRow("a newline ends the word", kThree, "add\n7 \"Seven\"", MsgAck, kThreeDump + kSeven,
               "ADD|7 |Seven||"),
      labelRow("further letters", kThree, "adder 7 \"Seven\"", MsgNack, kThreeDump,
               "ADDER|7 \"Seven\"|"),
      labelRow("a shortened word", kThree, "mod 1 \"x\"", MsgNack, kThreeDump, "MOD|1 \"x\"|"),
      labelRow("empty text", kThree, "", MsgNack, kThreeDump, "|"),
      labelRow("a word and nothing after it", kThree, "add", MsgNack, kThreeDump, "add|"),
      labelRow("a word and one space", kThree, "add ", MsgNack, kThreeDump, "add||"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(LabelNotesMessages, AddCreatesANoteUnderAFreeNumber) {
  // A number in use is rejected and its note kept, where REGISTERNOTE would replace the message.
  // Note 0 is valid. Spaces before the number stay in its field and do no harm, and text behind
  // the closing quote is not read.
  const CommandRow rows[] = {
      labelRow("spaces before the number, text after the message", kThree,
               "ADD   7 \"Seven\" ignored", MsgAck, kThreeDump + kSeven,
               "ADD|  7 |Seven| ignored|"),
      labelRow("no closing quote: to the end", kThree, "ADD 7 \"open", MsgAck,
               kThreeDump + "#7 s=0 l=0 m=\"open\" i=null\n", "ADD|7 |open|"),
      labelRow("a quoted number: the message is the space after it", kThree, "ADD \"7\" \"Seven\"",
               MsgAck, kThreeDump + "#7 s=0 l=0 m=\" \" i=null\n", "ADD|\"7| |Seven\"|"),
      labelRow("note 0", kEmpty, "ADD 0\"Zero\"", MsgAck, "#0 s=0 l=0 m=\"Zero\" i=null\n",
               "ADD|0|Zero||"),
      labelRow("a number in use", kThree, "ADD 2 \"Other\"", MsgNack, kThreeDump, "ADD|2 |Other||"),
      labelRow("an empty pair", kThree, "ADD 7 \"\"", MsgNack, kThreeDump, "ADD|7 |\"|"),
      labelRow("no message", kThree, "ADD 7", MsgNack, kThreeDump, "ADD|7|"),
      labelRow("a number without leading digit", kThree, "ADD x \"m\"", MsgNack, kThreeDump,
               "ADD|x |m||"),
      labelRow("a number beyond INT32_MAX", kThree, "ADD 2147483648 \"m\"", MsgNack, kThreeDump,
               "ADD|2147483648 |m||"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(LabelNotesMessages, ModifyReplacesOnlyTheMessageOfAnExistingNote) {
  // Declared without a message, so the second row shows MODIFY filling in a missing one and not
  // only replacing text. Status on must survive it.
  const Seed bare = std::vector<NoteDescription>{{.number = 4, .status = NoteStatusOn}};
  // Two quotes with nothing between yield no message field, so the command is rejected and "Two"
  // stays: MODIFY cannot blank a message this way.
  const CommandRow rows[] = {
      labelRow("number, status, flag and intervals stay", kThree, "modify 2 \"Changed\"", MsgAck,
               kOne + "#2 s=1 l=1 m=\"Changed\" i=[1..2]\n" + kThreeLine, "MODIFY|2 |Changed||"),
      labelRow("a note without message gets one", bare, "MODIFY 4 \"Four\"", MsgAck,
               "#4 s=1 l=0 m=\"Four\" i=null\n", "MODIFY|4 |Four||"),
      labelRow("no such note", kThree, "MODIFY 9 \"x\"", MsgNack, kThreeDump, "MODIFY|9 |x||"),
      labelRow("an empty pair", kThree, "MODIFY 2 \"\"", MsgNack, kThreeDump, "MODIFY|2 |\"|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
