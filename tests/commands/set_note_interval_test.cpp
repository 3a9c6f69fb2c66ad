// SETNOTEINTERVAL: positional quoted pairs, the list and note it creates,
// and what stays after a failed pass.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Covers the command that sets intervals by note number and creates what is missing on the way.
// The order is what the tables pin down: number and count are checked, then the list and the note
// are created, then the pairs are read and added one by one. A failure in the last stage does not
// undo the earlier ones, so a rejected command can still leave changes behind.
class SetNoteInterval : public LeakCheckedTest {};

const RowBuilder setInterval{"SETNOTEINTERVAL"};

std::string oneWith(const std::string &intervals) {
  // Notes 2 and 3 are repeated as seeded, so an interval that lands on the wrong note fails the
  // row.
  return "#1 s=0 l=0 m=\"One\" i=" + intervals + "\n" + kTwo + kThreeLine;
}

TEST_F(SetNoteInterval, AddsUpToCountPairsAndNeverRedraws) {
  // Fields run start, gap, stop, gap, as in LABELNOTES INTERVALS. Reading may end only where a gap
  // is due: after "41" with nothing behind it the command is accepted, but a space or newline
  // there counts as a gap and the next start is missing. The quoted count 2 shows the same rule.
  // Its first pair comes from the separators as [0..0], "21" is taken as the gap, and the second
  // pair is missing, so the command is rejected with [0..0] kept.
  const CommandRow rows[] = {
      setInterval("two pairs", kThree, "1 2 \"11\" \"21\" \"31\" \"41\"", MsgAck,
                  oneWith("[11..21,31..41]"), false, "1|2 |11| |21| |31| |41||")
          .over(Conn::kQueue),
      setInterval("count 1 reads the first pair only", kThree, "1 1 \"11\" \"21\" \"31\" \"41\"",
                  MsgAck, oneWith("[11..21]"), false, "1|1 |11| |21| |31\" \"41\"|"),
      setInterval("fewer pairs than the count, ending at the last quote", kThree,
                  "1 3 \"11\" \"21\" \"31\" \"41\"", MsgAck, oneWith("[11..21,31..41]"), false,
                  "1|3 |11| |21| |31| |41||"),
      setInterval("fewer pairs than the count, then a space: the added pairs stay", kThree,
                  "1 3 \"11\" \"21\" \"31\" \"41\" ", MsgNack, oneWith("[11..21,31..41]"), false,
                  "1|3 |11| |21| |31| |41| |"),
      setInterval("fewer pairs than the count, then a newline: the added pairs stay", kThree,
                  "1 3 \"11\" \"21\" \"31\" \"41\"\n", MsgNack, oneWith("[11..21,31..41]"), false,
                  "1|3 |11| |21| |31| |41|\n|"),
      setInterval("intervals already there stay", kThree, "2 1 \"3\" \"4.5\"", MsgAck,
                  kOne + "#2 s=1 l=1 m=\"Two\" i=[1..2,3..4.5]\n" + kThreeLine, false,
                  "2|1 |3| |4.5||"),
      setInterval("spaces before and between the number and the count", kThree,
                  "   1   1 \"5\" \"6\"", MsgAck, oneWith("[5..6]"), false, "   1|  1 |5| |6||"),
      // The separators, read as times, convert to 0.
      setInterval("a count in quotes shifts every field after it", kThree, "1 \"2\" \"11\" \"21\"",
                  MsgNack, oneWith("[0..0]"), false, "1|\"2| |11| |21||"),
      {.label = "time texts in the command's date format",
       .start = kThree,
       .command = "SETNOTEINTERVAL",
       .args = "1 1 \"1970-01-01T00:01:01Z\" \"1970-01-01T00:02:31Z\"",
       .ack = MsgAck,
       .notes = oneWith("[61..151]"),
       .redraws = false,
       .argsAfter = "1|1 |1970-01-01T00:01:01Z| |1970-01-01T00:02:31Z||",
       .dateFormat = KY_DATE_FORMAT_ISO8601},
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(SetNoteInterval, CreatesTheListAndTheNoteOnceNumberAndCountPass) {
  // Count 0 on a missing list creates the list but not note 7, so the dump is empty and not
  // "null". With "7 2" the note is created before the missing times are noticed, and it stays with
  // i=null. A failed first pair leaves a note's interval list as it was: null if there was none,
  // [] if an empty one was there.
  const CommandRow rows[] = {
      setInterval("a missing note is appended", kThree, "7 1 \"3\" \"4\"", MsgAck,
                  kThreeDump + "#7 s=0 l=0 m=null i=[3..4]\n", false, "7|1 |3| |4||"),
      setInterval("no list: list and note", kNoList, "7 1 \"3\" \"4\"", MsgAck,
                  "#7 s=0 l=0 m=null i=[3..4]\n", false, "7|1 |3| |4||"),
      setInterval("count 0 on no list: an empty list", kNoList, "7 0", MsgAck, "", false, "7|0|"),
      setInterval("count 0 changes no note", kThree, "1 0 \"3\" \"4\"", MsgAck, kThreeDump, false,
                  "1|0 |3\" \"4\"|"),
      setInterval("a count without times: the created note stays", kNoList, "7 2", MsgNack,
                  "#7 s=0 l=0 m=null i=null\n", false, "7|2|"),
      setInterval("a first pair without stop time creates no interval list", kThree, "1 1 \"11\"",
                  MsgNack, kThreeDump, false, "1|1 |11||"),
      setInterval("a failed pass keeps the empty interval list a note already had",
                  kEmptyIntervalsOne, "1 1 \"11\"", MsgNack, "#1 s=0 l=0 m=\"One\" i=[]\n", false,
                  "1|1 |11||"),
      setInterval("INT32_MAX is a note number", kNoList, "2147483647 1 \"1\" \"2\"", MsgAck,
                  "#2147483647 s=0 l=0 m=null i=[1..2]\n", false, "2147483647|1 |1| |2||"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(SetNoteInterval, RejectsBadNumbersBeforeCreatingAnything) {
  // Rejection here must leave "null" or the seed notes as they were, since both numbers are
  // checked before anything is created. 4294967297 is 2^32 + 1: cut to 32 bits it would become
  // count 1, the pair would be accepted and note 7 would appear. The count field is cut off in
  // that row, but the times behind it are not.
  const CommandRow rows[] = {
      setInterval("the number alone", kNoList, "7", MsgNack, "null", false, "7|"),
      setInterval("the number and a space", kNoList, "7 ", MsgNack, "null", false, "7||"),
      setInterval("a number without leading digit", kNoList, "x 1 \"1\" \"2\"", MsgNack, "null",
                  false, "x|1 \"1\" \"2\"|"),
      setInterval("a count without leading digit", kNoList, "7 x\"1\" \"2\"", MsgNack, "null",
                  false, "7|x|1\" \"2\"|"),
      setInterval("a count beyond INT32_MAX", kThree, "7 4294967297 \"1\" \"2\"", MsgNack,
                  kThreeDump, false, "7|4294967297 |1\" \"2\"|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

}  // namespace
}  // namespace kygx::test
