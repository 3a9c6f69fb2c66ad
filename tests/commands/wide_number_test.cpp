// Note numbers and counts beyond the 32-bit signed range: they pass the
// leading-digit test and name no note. A lookup finds nothing (the command
// answers as for an absent note); creating a note with such a number, or
// using such a count, is refused and changes nothing. None of them wraps:
// 4294967297 is 2^32 + 1, 4294967298 is 2^32 + 2, and so on.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Adds nothing to its base; it gives these tests their suite name and the base's checks around
// each of them.
class WideNumbers : public LeakCheckedTest {};

// A row of any command: no row here reaches the redraw step.
CommandRow wideRow(const char *label, const Seed &start, const char *command, std::string args,
                   int32_t ack, std::string notes, std::string argsAfter) {
  // The fixed false is the row's redraw expectation. The strings arrive by value and are moved on
  // into the row.
  return RowBuilder{command}(label, start, std::move(args), ack, std::move(notes), false,
                             std::move(argsAfter));
}

// The seed with three notes makes a wrapped number visible: 4294967298 would become 2, and
// REMOVENOTE or DELETE would then take note 2 out of the dump. The negative row does the same from
// below, as -4294967295 would wrap to 1.
TEST_F(WideNumbers, LookupsFindNothing) {
  // The arguments afterwards show how far a command read. SETNOTE without a list leaves "on" in
  // lower case, so the keyword was never matched, while with a list it becomes "ON". In the
  // INTERVALS rows with pairs the count's token ends at the first quote and the pairs stay uncut.
  // Expected notes of "null" mean that there is still no list, and an empty text means a list
  // without notes. The last row is acknowledged despite its wide count because note 9 is missing;
  // the same count on an existing note is refused in the next test.
  const CommandRow rows[] = {
      wideRow("SETNOTE without a list", kNoList, "SETNOTE", "4294967297 on", MsgAck, "null",
              "4294967297|on|"),
      wideRow("SETNOTE", kThree, "SETNOTE", "4294967297 on", MsgNack, kThreeDump, "4294967297|ON|"),
      wideRow("SETNOTE, far beyond", kThree, "SETNOTE", "99999999999999999999999 off", MsgNack,
              kThreeDump, "99999999999999999999999|OFF|"),
      wideRow("SETNOTELABEL", kThree, "SETNOTELABEL", "4294967298 on", MsgNack, kThreeDump,
              "4294967298|ON|"),
      wideRow("SETNOTELABEL below the range", kThree, "SETNOTELABEL", "-4294967295 off", MsgNack,
              kThreeDump, "-4294967295|OFF|"),
      wideRow("REMOVENOTE without a list", kNoList, "REMOVENOTE", "4294967298", MsgAck, "null",
              "4294967298|"),
      wideRow("REMOVENOTE", kThree, "REMOVENOTE", "4294967298", MsgAck, kThreeDump, "4294967298|"),
      wideRow("DELETE", kThree, "LABELNOTES", "DELETE 4294967298", MsgAck, kThreeDump,
              "DELETE|4294967298|"),
      wideRow("MODIFY", kThree, "LABELNOTES", "MODIFY 4294967297 \"x\"", MsgNack, kThreeDump,
              "MODIFY|4294967297 |x||"),
      wideRow("SETSTATE", kThree, "LABELNOTES", "SETSTATE 4294967297 on", MsgNack, kThreeDump,
              "SETSTATE|4294967297|ON|"),
      wideRow("LABELSTATE", kThree, "LABELNOTES", "LABELSTATE 4294967298 on", MsgNack, kThreeDump,
              "LABELSTATE|4294967298|ON|"),
      wideRow("INTERVALS with pairs", kThree, "LABELNOTES", "INTERVALS 4294967297 1 \"1\" \"2\"",
              MsgAck, kThreeDump, "INTERVALS|4294967297|1 |1\" \"2\"|"),
      wideRow("INTERVALS CLEAR", kThree, "LABELNOTES", "INTERVALS 4294967298 clear", MsgAck,
              kThreeDump, "INTERVALS|4294967298|CLEAR|"),
      wideRow("INTERVALS without a list: the hand-over's list only", kNoList, "LABELNOTES",
              "INTERVALS 4294967297 1 \"1\" \"2\"", MsgAck, "",
              "INTERVALS|4294967297|1 |1\" \"2\"|"),
      wideRow("INTERVALS, a wide count for a missing note", kThree, "LABELNOTES",
              "INTERVALS 9 4294967297 \"1\" \"2\"", MsgAck, kThreeDump,
              "INTERVALS|9|4294967297 |1\" \"2\"|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

// Each refusal must also leave the notes as they were. 4294967304 would wrap to 8, and a note
// added under that number would show in the dump.
TEST_F(WideNumbers, NoNoteIsCreatedAndNoCountUsed) {
  // The wide count 4294967297 would wrap to 1, which is just the number of pairs given, so a
  // wrapped count would add the interval 5 to 6 instead of being refused. Without a list,
  // SETNOTEINTERVAL must leave "null", whether the number or the count is too wide, and a count of
  // 0 does not get a wide number accepted. ADD without a list is refused too, yet leaves an empty
  // list behind, so its expected notes are an empty text.
  const CommandRow rows[] = {
      wideRow("REGISTERNOTE", kThree, "REGISTERNOTE", "4294967297 \"m\"", MsgNack, kThreeDump,
              "4294967297 |m||"),
      wideRow("ADD", kThree, "LABELNOTES", "ADD 4294967304 \"m\"", MsgNack, kThreeDump,
              "ADD|4294967304 |m||"),
      wideRow("ADD without a list: the hand-over's list only", kNoList, "LABELNOTES",
              "ADD 4294967304 \"m\"", MsgNack, "", "ADD|4294967304 |m||"),
      wideRow("SETNOTEINTERVAL", kThree, "SETNOTEINTERVAL", "4294967298 1 \"5\" \"6\"", MsgNack,
              kThreeDump, "4294967298|1 |5\" \"6\"|"),
      wideRow("SETNOTEINTERVAL without a list", kNoList, "SETNOTEINTERVAL",
              "4294967303 1 \"5\" \"6\"", MsgNack, "null", "4294967303|1 |5\" \"6\"|"),
      wideRow("SETNOTEINTERVAL with count 0 creates no list", kNoList, "SETNOTEINTERVAL",
              "4294967303 0", MsgNack, "null", "4294967303|0|"),
      wideRow("SETNOTEINTERVAL, a wide count on a note", kThree, "SETNOTEINTERVAL",
              "2 4294967297 \"5\" \"6\"", MsgNack, kThreeDump, "2|4294967297 |5\" \"6\"|"),
      wideRow("SETNOTEINTERVAL, a wide count creates no list", kNoList, "SETNOTEINTERVAL",
              "7 4294967297 \"5\" \"6\"", MsgNack, "null", "7|4294967297 |5\" \"6\"|"),
      wideRow("INTERVALS, a wide count on a note", kThree, "LABELNOTES",
              "INTERVALS 2 4294967297 \"5\" \"6\"", MsgNack, kThreeDump,
              "INTERVALS|2|4294967297 |5\" \"6\"|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
