// LABELNOTES INTERVALS: a count of quoted pairs, or CLEAR.
#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

// Exercises the part of LABELNOTES that gives a note its time intervals or empties them. The rows
// start from the three seed notes and go through intervalsRow, which fixes the command word, the
// starting list and the absence of a redraw. Expected buffers matter as much as expected notes
// here, since they show which fields were cut before the command succeeded or gave up.
class LabelNotesIntervals : public LeakCheckedTest {};

// An INTERVALS row over the three seed notes: INTERVALS never redraws.
CommandRow intervalsRow(const char *label, std::string args, int32_t ack, std::string notes,
                        std::string argsAfter) {
  // Conn::kQueue gives the host a redraw list, so a key queued by mistake would show up against
  // the fixed false.
  return RowBuilder{"LABELNOTES", Conn::kQueue}(label, kThree, std::move(args), ack,
                                                std::move(notes), false, std::move(argsAfter));
}

std::string oneWith(const std::string &intervals) {
  // Only the interval part of note 1 varies, where kOne has "null"; notes 2 and 3 must come
  // through unchanged.
  return "#1 s=0 l=0 m=\"One\" i=" + intervals + "\n" + kTwo + kThreeLine;
}

TEST_F(LabelNotesIntervals, AppendsUpToCountQuotedPairs) {
  // After the count, fields cut at quotes run start, gap, stop, gap. With count 3 and two pairs,
  // the text ending at the last quote offers no further gap and the command is accepted. A
  // trailing space is read as a gap, the third start is then missing, and the command is rejected
  // with [11..21,31..41] still added. With the count itself in quotes the fields shift by one:
  // both times are the spaces between quotes, read as 0, giving [0..0]. Start and stop are stored
  // in the order given, even 21..11.
  const CommandRow rows[] = {
      intervalsRow("two pairs", "INTERVALS 1 2 \"11\" \"21\" \"31\" \"41\"", MsgAck,
                   oneWith("[11..21,31..41]"), "INTERVALS|1|2 |11| |21| |31| |41||"),
      intervalsRow("added to those there", "intervals 2 1 \"3\" \"4\"", MsgAck,
                   kOne + "#2 s=1 l=1 m=\"Two\" i=[1..2,3..4]\n" + kThreeLine,
                   "INTERVALS|2|1 |3| |4||"),
      intervalsRow("count 1 and two pairs", "INTERVALS 1 1 \"11\" \"21\" \"31\" \"41\"", MsgAck,
                   oneWith("[11..21]"), "INTERVALS|1|1 |11| |21| |31\" \"41\"|"),
      intervalsRow("count 3, two pairs, nothing after", "INTERVALS 1 3 \"11\" \"21\" \"31\" \"41\"",
                   MsgAck, oneWith("[11..21,31..41]"), "INTERVALS|1|3 |11| |21| |31| |41||"),
      intervalsRow("count 3, two pairs and a space", "INTERVALS 1 3 \"11\" \"21\" \"31\" \"41\" ",
                   MsgNack, oneWith("[11..21,31..41]"), "INTERVALS|1|3 |11| |21| |31| |41| |"),
      intervalsRow("spaces before the count", "INTERVALS 1   1 \"5\" \"6\"", MsgAck,
                   oneWith("[5..6]"), "INTERVALS|1|  1 |5| |6||"),
      intervalsRow("a stop before its start", "INTERVALS 1 1 \"21\" \"11\"", MsgAck,
                   oneWith("[21..11]"), "INTERVALS|1|1 |21| |11||"),
      intervalsRow("a quoted count: the next quote's gap is the start",
                   "INTERVALS 1 \"1\" \"11\" \"21\"", MsgAck, oneWith("[0..0]"),
                   "INTERVALS|1|\"1| |11| |21||"),
      intervalsRow("the first pair without stop time", "INTERVALS 1 1 \"11\"", MsgNack, kThreeDump,
                   "INTERVALS|1|1 |11||"),
      intervalsRow("a count and no pairs", "INTERVALS 1 1", MsgNack, kThreeDump, "INTERVALS|1|1|"),
      intervalsRow("count 0 with pairs", "INTERVALS 2 0 \"3\" \"4\"", MsgNack, kThreeDump,
                   "INTERVALS|2|0 |3\" \"4\"|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(LabelNotesIntervals, ClearEmptiesTheListAndKeepsIt) {
  // An emptied list prints as [] while a note that had none stays at null, so CLEAR neither
  // removes nor creates the list. The word is compared with the whole rest of the text in any
  // case, and so one trailing space is enough to reject it.
  const CommandRow rows[] = {
      intervalsRow("clear", "intervals 2 clear", MsgAck,
                   kOne + "#2 s=1 l=1 m=\"Two\" i=[]\n" + kThreeLine, "INTERVALS|2|CLEAR|"),
      intervalsRow("a note without intervals", "INTERVALS 1 CLEAR", MsgAck, kThreeDump,
                   "INTERVALS|1|CLEAR|"),
      intervalsRow("CLEAR and a space", "INTERVALS 2 CLEAR ", MsgNack, kThreeDump,
                   "INTERVALS|2|CLEAR |"),
      intervalsRow("a longer word", "INTERVALS 2 clearly", MsgNack, kThreeDump,
                   "INTERVALS|2|CLEARLY|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

// A note number that matches no note is accepted, unlike SETSTATE and
// LABELSTATE, in the count form, with count 0 and with CLEAR; nothing changes.
TEST_F(LabelNotesIntervals, AcceptsAMissingNoteWithoutChange) {
  // The note is looked up before the times are read: the buffer is cut after the count, but 1" "2"
  // is left whole. Count 0 is therefore accepted for note 9, although the same count is rejected
  // for existing note 2.
  const CommandRow rows[] = {
      intervalsRow("no such note", "INTERVALS 9 1 \"1\" \"2\"", MsgAck, kThreeDump,
                   "INTERVALS|9|1 |1\" \"2\"|"),
      intervalsRow("no such note, count 0", "INTERVALS 9 0", MsgAck, kThreeDump, "INTERVALS|9|0|"),
      intervalsRow("no such note, CLEAR", "INTERVALS 9 clear", MsgAck, kThreeDump,
                   "INTERVALS|9|CLEAR|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(LabelNotesIntervals, RejectsBadFields) {
  // Fields are checked from left to right, and the uncut rest shows where reading stopped. A bad
  // note number leaves the count and times alone. 2147483648 is INT32_MAX + 1 and must be rejected
  // rather than wrap to a negative count.
  const CommandRow rows[] = {
      intervalsRow("the number alone", "INTERVALS 1", MsgNack, kThreeDump, "INTERVALS|1|"),
      intervalsRow("the number and a space", "INTERVALS 1 ", MsgNack, kThreeDump, "INTERVALS|1||"),
      intervalsRow("a number without leading digit", "INTERVALS x 1 \"1\" \"2\"", MsgNack,
                   kThreeDump, "INTERVALS|x|1 \"1\" \"2\"|"),
      intervalsRow("neither count nor CLEAR", "INTERVALS 1 bogus", MsgNack, kThreeDump,
                   "INTERVALS|1|BOGUS|"),
      intervalsRow("a count beyond INT32_MAX", "INTERVALS 1 2147483648 \"1\" \"2\"", MsgNack,
                   kThreeDump, "INTERVALS|1|2147483648 |1\" \"2\"|"),
  };
  for (const CommandRow &row : rows) expectRow(row);
}

TEST_F(LabelNotesIntervals, ConvertsTimesInTheCommandsDateFormat) {
  // One minute and one second after the start of 1970 is 61, and two minutes and 31 seconds is
  // 151.
  CommandRow row = intervalsRow(
      "ISO 8601", "INTERVALS 1 1 \"1970-01-01T00:01:01Z\" \"1970-01-01T00:02:31Z\"", MsgAck,
      oneWith("[61..151]"), "INTERVALS|1|1 |1970-01-01T00:01:01Z| |1970-01-01T00:02:31Z||");
  // Set on the finished row because intervalsRow has no parameter for the date format.
  row.dateFormat = KY_DATE_FORMAT_ISO8601;
  expectRow(row);
}

}  // namespace
}  // namespace kygx::test
