// GETNUMNOTES and its two reply forms; REGISTERNOTE.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Runs table rows for a command that only counts notes and one that changes them. A row gives the
// starting list, the argument text and the expected outcome, and expectRow takes them one at a
// time. In argsAfter a bar stands for the end of the text and for each separator overwritten
// during parsing, so the column also records how far the text was read.
class CountAndRegister : public LeakCheckedTest {};

const RowBuilder registerNote{"REGISTERNOTE"};

// Kept without a newline because the formatted reply is expected as this text and then the count
// as an entry of its own. list_add_result_test.cpp spells out the same header, so both must change
// together.
constexpr char kHeader[] = "[FORMAT 1 1 LabelNotes,NumNotes,KyCInt]";

TEST_F(CountAndRegister, GetNumNotesRepliesTheCountAsTextOrAsTwoLines) {
  // A missing list counts as 0 and stays missing: the notes column is still "null" after the call,
  // so the query must not create a list.
  const CommandRow rows[] = {
      {.label = "plain",
       .start = kThree,
       .command = "GETNUMNOTES",
       .args = "not read",
       .ack = MsgAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "not read|",
       .reply = "text=3\n",
       .conn = Conn::kQueue},
      {.label = "plain, no list",
       .start = kNoList,
       .command = "GETNUMNOTES",
       .args = "",
       .ack = MsgAck,
       .notes = "null",
       .redraws = false,
       .argsAfter = "|",
       .reply = "text=0\n"},
      {.label = "formatted: header without newline, then the count",
       .start = kThree,
       .command = "GETNUMNOTES",
       .args = "",
       .ack = MsgAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "|",
       .reply = std::string("lines=") + kHeader + "[3\n]",
       .formatted = true},
      {.label = "formatted, no list",
       .start = kNoList,
       .command = "GETNUMNOTES",
       .args = "",
       .ack = MsgAck,
       .notes = "null",
       .redraws = false,
       .argsAfter = "|",
       .reply = std::string("lines=") + kHeader + "[0\n]",
       .formatted = true},
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(CountAndRegister, RegisterNoteCreatesANoteOrReplacesItsMessage) {
  // The text is split at quotes, and quotes in a row count as one separator. In 5 "" tail"x the
  // number is "5 ", the second quote is skipped and the message is " tail", up to the third. A
  // quote before the number shifts the fields, which makes the gap the message. Rejected rows on
  // kNoList still end in "null", so number and message are checked before a list is created.
  const CommandRow rows[] = {
      registerNote("no list: list and note", kNoList, "5 \"Hello world\"", MsgAck,
                   "#5 s=0 l=0 m=\"Hello world\" i=null\n", false, "5 |Hello world||"),
      registerNote("a new number is appended", kThree, "  7\"Seven\"", MsgAck,
                   kThreeDump + "#7 s=0 l=0 m=\"Seven\" i=null\n", false, "  7|Seven||")
          .over(Conn::kQueue),
      registerNote("an existing note keeps all but its message", kThree, "2 \"New\"", MsgAck,
                   kOne + "#2 s=1 l=1 m=\"New\" i=[1..2]\n" + kThreeLine, false, "2 |New||"),
      registerNote("no closing quote: to the end of the text", kThree, "5 \"no close", MsgAck,
                   kThreeDump + "#5 s=0 l=0 m=\"no close\" i=null\n", false, "5 |no close|"),
      registerNote("text after an empty pair is the message", kThree, "5 \"\" tail\"x", MsgAck,
                   kThreeDump + "#5 s=0 l=0 m=\" tail\" i=null\n", false, "5 |\" tail|x|"),
      registerNote("a quoted number: the message is the space after it", kThree, "\"5\" \"msg\"",
                   MsgAck, kThreeDump + "#5 s=0 l=0 m=\" \" i=null\n", false, "\"5| |msg\"|"),
      registerNote("an empty pair and nothing after it", kNoList, "5 \"\"", MsgNack, "null", false,
                   "5 |\"|"),
      registerNote("no message", kThree, "5", MsgNack, kThreeDump, false, "5|"),
      registerNote("a number without leading digit", kThree, "x \"m\"", MsgNack, kThreeDump, false,
                   "x |m||"),
      registerNote("a number beyond INT32_MAX", kNoList, "2147483648 \"m\"", MsgNack, "null", false,
                   "2147483648 |m||"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
