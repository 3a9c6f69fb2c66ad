// The handler's frame: which command a word reaches, what an unknown word
// leaves alone, the LABELNOTES hand-over and the redraw step.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

class CommandDispatch : public LeakCheckedTest {};

const std::string kOneOn = "#1 s=1 l=0 m=\"One\" i=null\n";

TEST_F(CommandDispatch, MatchesCommandWordsOverTheirOwnLengthCaseSensitively) {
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
  const CommandRow rows[] = {
      {.label = "rejected sub-command",
       .start = kNoList,
       .command = "LABELNOTES",
       .args = "bogus 1",
       .ack = MsgNack,
       .notes = "",
       .redraws = false,
       .argsAfter = "BOGUS|1|"},
      {.label = "empty argument text",
       .start = kNoList,
       .command = "LABELNOTES",
       .args = "",
       .ack = MsgNack,
       .notes = "",
       .redraws = false,
       .argsAfter = "|"},
      {.label = "accepted ADD does not redraw",
       .start = kNoList,
       .command = "LABELNOTES",
       .args = "ADD 4 \"Four\"",
       .ack = MsgAck,
       .notes = "#4 s=0 l=0 m=\"Four\" i=null\n",
       .redraws = false,
       .argsAfter = "ADD|4 |Four||"},
      {.label = "accepted SETSTATE redraws",
       .start = kThree,
       .command = "LABELNOTES",
       .args = "SETSTATE 1 on",
       .ack = MsgAck,
       .notes = kOneOn + kTwo + kThreeLine,
       .redraws = true,
       .argsAfter = "SETSTATE|1|ON|"},
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(CommandDispatch, RedrawsAtOnceOrQueuesTheKeyOrDoesNothing) {
  const Conn conns[] = {Conn::kNow, Conn::kQueue, Conn::kBoth, Conn::kNeither};
  for (const Conn conn : conns) {
    expectRow({.label = "accepted",
               .start = kThree,
               .command = "SETNOTE",
               .args = "1 on",
               .ack = MsgAck,
               .notes = kOneOn + kTwo + kThreeLine,
               .redraws = true,
               .argsAfter = "1|ON|",
               .conn = conn});
    expectRow({.label = "rejected",
               .start = kThree,
               .command = "SETNOTE",
               .args = "9 on",
               .ack = MsgNack,
               .notes = kThreeDump,
               .redraws = false,
               .argsAfter = "9|ON|",
               .conn = conn});
  }
}

TEST_F(CommandDispatch, QueuesAnObjectsRedrawKeyOnlyOnce) {
  HostCommand call(kThree, "SETNOTE", "1 on", Conn::kQueue, false, KY_DATE_FORMAT_SECONDS);
  int32_t error = 0;
  KyUtListAdd(KyUtOMRedrawKey(HostCommand::object(), &error), call.redrawList(), &error);
  call.run();
  EXPECT_EQ(call.ack(), MsgAck);
  EXPECT_EQ(call.redraw(), " / [key]");
}

// A host that knows no key for the object gets nothing queued, rather than
// a null entry in its redraw list.
TEST_F(CommandDispatch, QueuesNothingForAnObjectWithoutRedrawKey) {
  HostCommand call(kThree, "SETNOTE", "1 on", Conn::kQueue, false, KY_DATE_FORMAT_SECONDS);
  call.run(nullptr);
  EXPECT_EQ(call.ack(), MsgAck);
  EXPECT_EQ(call.redraw(), " / []");
}

}  // namespace
}  // namespace kygx::test
