// A host whose KyUtListAdd returns nonzero after a successful add: the
// plug-in does not examine that result, so every command that adds gives the
// same results, and nothing leaks or is released twice.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Repeats one table of commands under three return values of KyUtListAdd. The rows together cover
// additions to the note list, to interval lists, to the reply lines and to the redraw list.
// Expected results are the same in each pass, so a command that began to branch on the return
// value would fail in the passes with 1 and -1.
class ListAddResult : public LeakCheckedTest {};

TEST_F(ListAddResult, CommandsThatAddGiveTheSameResultsWhateverTheAddReturns) {
  // REGISTERNOTE and LABELNOTES ADD must produce the same note from the same number and message,
  // so their rows share this line.
  const std::string fourth = "#4 s=0 l=0 m=\"Four\" i=null\n";
  // A new command that adds to a list needs a row here. Rows on kNoList make the command create
  // the note list as well, and those on kThree add to one that exists. The SETNOTE row needs
  // Conn::kQueue, since a key is added only when the host offers a redraw list.
  const CommandRow rows[] = {
      {.label = "REGISTERNOTE: a list and a note",
       .start = kNoList,
       .command = "REGISTERNOTE",
       .args = "5 \"Hello\"",
       .ack = MsgAck,
       .notes = "#5 s=0 l=0 m=\"Hello\" i=null\n",
       .redraws = false,
       .argsAfter = "5 |Hello||"},
      {.label = "REGISTERNOTE: a note",
       .start = kThree,
       .command = "REGISTERNOTE",
       .args = "4 \"Four\"",
       .ack = MsgAck,
       .notes = kThreeDump + fourth,
       .redraws = false,
       .argsAfter = "4 |Four||"},
      {.label = "SETNOTEINTERVAL: a list, a note, an interval list, two intervals",
       .start = kNoList,
       .command = "SETNOTEINTERVAL",
       .args = "7 2 \"1\" \"2\" \"3\" \"4\"",
       .ack = MsgAck,
       .notes = "#7 s=0 l=0 m=null i=[1..2,3..4]\n",
       .redraws = false,
       .argsAfter = "7|2 |1| |2| |3| |4||"},
      {.label = "SETNOTEINTERVAL: an interval to those there",
       .start = kThree,
       .command = "SETNOTEINTERVAL",
       .args = "2 1 \"5\" \"6\"",
       .ack = MsgAck,
       .notes = kOne + "#2 s=1 l=1 m=\"Two\" i=[1..2,5..6]\n" + kThreeLine,
       .redraws = false,
       .argsAfter = "2|1 |5| |6||"},
      {.label = "LABELNOTES ADD: a note",
       .start = kThree,
       .command = "LABELNOTES",
       .args = "ADD 4 \"Four\"",
       .ack = MsgAck,
       .notes = kThreeDump + fourth,
       .redraws = false,
       .argsAfter = "ADD|4 |Four||"},
      {.label = "LABELNOTES ADD: a list and a note",
       .start = kNoList,
       .command = "LABELNOTES",
       .args = "ADD 1 \"Hi\"",
       .ack = MsgAck,
       .notes = "#1 s=0 l=0 m=\"Hi\" i=null\n",
       .redraws = false,
       .argsAfter = "ADD|1 |Hi||"},
      {.label = "LABELNOTES INTERVALS: an interval list and an interval",
       .start = kThree,
       .command = "LABELNOTES",
       .args = "INTERVALS 1 1 \"5\" \"6\"",
       .ack = MsgAck,
       .notes = "#1 s=0 l=0 m=\"One\" i=[5..6]\n" + kTwo + kThreeLine,
       .redraws = false,
       .argsAfter = "INTERVALS|1|1 |5| |6||"},
      {.label = "GETNUMNOTES: two reply lines",
       .start = kThree,
       .command = "GETNUMNOTES",
       .args = "",
       .ack = MsgAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "|",
       .reply = "lines=[FORMAT 1 1 LabelNotes,NumNotes,KyCInt][3\n]",
       .formatted = true},
      {.label = "SETNOTE: the redraw key queued once",
       .start = kThree,
       .command = "SETNOTE",
       .args = "1 on",
       .ack = MsgAck,
       .notes = "#1 s=1 l=0 m=\"One\" i=null\n" + kTwo + kThreeLine,
       .redraws = true,
       .argsAfter = "1|ON|",
       .conn = Conn::kQueue},
  };
  // 0 gives the reference pass; 1 and -1 are both needed because a test for nonzero and a test for
  // a negative value would react differently.
  for (const int32_t addResult : {0, 1, -1}) {
    // The row labels repeat in each pass, so a failure message needs the return value to tell
    // which pass it came from.
    SCOPED_TRACE(testing::Message() << "KyUtListAdd returns " << addResult);
    // Has to come before the rows, so that the additions their commands make get this value.
    // Treating it as a failure and releasing the entry would free something the list already
    // holds.
    KyStandinSetListAddResult(addResult);
    for (const CommandRow &row : rows) expectRow(row);
  }
}

}  // namespace
}  // namespace kygx::test
