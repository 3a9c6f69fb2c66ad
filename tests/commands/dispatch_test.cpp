// The handler's frame: which command a word reaches, what an unknown word
// leaves alone, the LABELNOTES hand-over and the redraw step.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Covers the steps around the individual commands: choosing one by its word, handing LABELNOTES
// its list, and passing a redraw request on to the host. Most cases are rows given to expectRow.
// The two redraw-key tests drive HostCommand directly, because they need a prefilled redraw list
// or a run with a null argument, which a row does not express.
class CommandDispatch : public LeakCheckedTest {};

const RowBuilder labelNotes{"LABELNOTES"};
const RowBuilder setNote{"SETNOTE"};

// Seed note 1 after its status went from 0 to 1; label flag, message and intervals are as in kOne.
const std::string kOneOn = "#1 s=1 l=0 m=\"One\" i=null\n";

TEST_F(CommandDispatch, MatchesCommandWordsOverTheirOwnLengthCaseSensitively) {
  // A known word is compared over its own length, so SETNOTEX reaches SETNOTE. SETNOTE is also the
  // beginning of SETNOTELABEL and SETNOTEINTERVAL, so those two must win over it: "1 off" has to
  // give l=1 here, where SETNOTE would give s=2. For an unmatched word the ack keeps the host's
  // value and the argument text is not even upper-cased.
  const CommandRow rows[] = {
      {.label = "further letters still match",
       .start = kThree,
       .command = "SETNOTEX",
       .args = "1 on",
       .ack = MsgAck,
       .notes = kOneOn + kTwo + kThreeLine,
       .redraws = true,
       .argsAfter = "1|ON|"},
      {.label = "SETNOTELABEL is not SETNOTE",
       .start = kThree,
       .command = "SETNOTELABEL",
       .args = "1 off",
       .ack = MsgAck,
       .notes = "#1 s=0 l=1 m=\"One\" i=null\n" + kTwo + kThreeLine,
       .redraws = true,
       .argsAfter = "1|OFF|"},
      {.label = "SETNOTEINTERVAL is not SETNOTE",
       .start = kThree,
       .command = "SETNOTEINTERVAL",
       .args = "1 1 \"5\" \"6\"",
       .ack = MsgAck,
       .notes = "#1 s=0 l=0 m=\"One\" i=[5..6]\n" + kTwo + kThreeLine,
       .redraws = false,
       .argsAfter = "1|1 |5| |6||"},
      {.label = "GETNUMNOTES with a suffix",
       .start = kThree,
       .command = "GETNUMNOTESNOW",
       .args = "",
       .ack = MsgAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "|",
       .reply = "text=3\n"},
      {.label = "lower case matches nothing",
       .start = kThree,
       .command = "setnote",
       .args = "1 on",
       .ack = kHostAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "1 on|"},
      {.label = "a shorter word matches nothing",
       .start = kThree,
       .command = "SETNOT",
       .args = "1 on",
       .ack = kHostAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "1 on|"},
      {.label = "an empty word matches nothing",
       .start = kThree,
       .command = "",
       .args = "1 on",
       .ack = kHostAck,
       .notes = kThreeDump,
       .redraws = false,
       .argsAfter = "1 on|"},
      {.label = "unknown word, no list",
       .start = kNoList,
       .command = "LABELNOTE",
       .args = "ADD 1 \"x\"",
       .ack = kHostAck,
       .notes = "null",
       .redraws = false,
       .argsAfter = "ADD 1 \"x\"|"},
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(CommandDispatch, LabelNotesCreatesAMissingListWhateverItsSubCommand) {
  // The list is created before the sub-command is judged, so a rejected one still turns "null" (no
  // list) into "" (a list without notes). The last two rows are both accepted but differ in
  // redraw, so the redraw depends on the sub-command and not on the ack alone.
  const CommandRow rows[] = {
      labelNotes("rejected sub-command", kNoList, "bogus 1", MsgNack, "", false, "BOGUS|1|"),
      labelNotes("empty argument text", kNoList, "", MsgNack, "", false, "|"),
      labelNotes("accepted ADD does not redraw", kNoList, "ADD 4 \"Four\"", MsgAck,
                 "#4 s=0 l=0 m=\"Four\" i=null\n", false, "ADD|4 |Four||"),
      labelNotes("accepted SETSTATE redraws", kThree, "SETSTATE 1 on", MsgAck,
                 kOneOn + kTwo + kThreeLine, true, "SETSTATE|1|ON|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(CommandDispatch, RedrawsAtOnceOrQueuesTheKeyOrDoesNothing) {
  const Conn conns[] = {Conn::kNow, Conn::kQueue, Conn::kBoth, Conn::kNeither};
  // The same expected flag goes in for each connection, which leaves it to expectRow to turn it
  // into a direct redraw, a queued key, both or neither.
  for (const Conn conn : conns) {
    expectRow(setNote("accepted", kThree, "1 on", MsgAck, kOneOn + kTwo + kThreeLine, true, "1|ON|")
                  .over(conn));
    // Note 9 is not among the seed notes, so the command fails and must not reach the host's
    // redraw by either route.
    expectRow(setNote("rejected", kThree, "9 on", MsgNack, kThreeDump, false, "9|ON|").over(conn));
  }
}

TEST_F(CommandDispatch, QueuesAnObjectsRedrawKeyOnlyOnce) {
  HostCommand call(kThree, "SETNOTE", "1 on", Conn::kQueue, false, KY_DATE_FORMAT_SECONDS);
  int32_t error = 0;
  // The key has to be in the list before the run; otherwise the command would simply queue the
  // first one and the duplicate check would not be exercised.
  KyUtListAdd(KyUtOMRedrawKey(HostCommand::object(), &error), call.redrawList(), &error);
  call.run();
  EXPECT_EQ(call.ack(), MsgAck);
  // Nothing before the slash means no direct redraw. A second key in the brackets would mean the
  // list was not searched before adding.
  EXPECT_EQ(call.redraw(), " / [key]");
}

// A host that knows no key for the object gets nothing queued, rather than
// a null entry in its redraw list.
TEST_F(CommandDispatch, QueuesNothingForAnObjectWithoutRedrawKey) {
  HostCommand call(kThree, "SETNOTE", "1 on", Conn::kQueue, false, KY_DATE_FORMAT_SECONDS);
  call.run(nullptr);
  // The status change itself succeeds; the lack of a key affects only the redraw and must not turn
  // the ack into a rejection.
  EXPECT_EQ(call.ack(), MsgAck);
  EXPECT_EQ(call.redraw(), " / []");
}

}  // namespace
}  // namespace kygx::test
