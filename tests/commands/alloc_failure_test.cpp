// Host allocations and list creations that fail, one at a time: the command
// answers MsgNack, writes no reply and leaves nothing half-made beyond what a
// failure keeps (a list the handler created, intervals already added).
#include <vector>

#include "command_harness.h"
#include "seed_notes.h"

namespace kygx::test {
namespace {

class CommandAllocFailure : public LeakCheckedTest {};

struct SweepRow {
  const char *label;
  Seed start;
  const char *command;
  std::string args;
  bool formatted;
  // The length of this vector is also the expected number of attempts: three entries make sweep
  // run the command four times, failing attempts 1, 2 and 3 and then none.
  std::vector<std::string> failedNotes;  // the notes when the k-th attempt fails
  std::string acceptedNotes;             // the notes when none fails
};

// Fails each of the command's allocation attempts in turn, then lets them
// all succeed and checks that the command made exactly that many.
void sweep(const SweepRow &row) {
  SCOPED_TRACE(row.label);
  const std::size_t attempts = row.failedNotes.size();
  // In the extra last round the armed failure lies one past the expected attempts, so a command
  // that makes more attempts than listed is caught by a MsgNack.
  for (std::size_t k = 1; k <= attempts + 1; ++k) {
    SCOPED_TRACE("failing attempt " + std::to_string(k));
    // Counted outside the inner block, so that the destructor of HostCommand has released its
    // lists and reply before the comparison at the end.
    const std::size_t liveBefore = KyStandinLiveBlocks();
    {
      // Built before the failure is armed, so that the allocations for the starting notes and the
      // records neither fail nor count as the command's attempts.
      HostCommand call(row.start, row.command, row.args, Conn::kNeither, row.formatted,
                       KY_DATE_FORMAT_SECONDS);
      const uint64_t attemptsBefore = KyStandinAllocAttempts();
      KyStandinFailAlloc(static_cast<uint32_t>(k), KY_STANDIN_FAIL_ONCE);
      const NoteList result = call.run();
      // Disarmed at once: in the last round the failure has not been used up, and it could
      // otherwise hit a later allocation outside the command.
      KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);
      if (k <= attempts) {
        EXPECT_EQ(call.ack(), MsgNack);
        EXPECT_EQ(dumpNotes(result), row.failedNotes[k - 1]);
        EXPECT_EQ(call.takeReply(), "");
      } else {
        EXPECT_EQ(call.ack(), MsgAck);
        EXPECT_EQ(dumpNotes(result), row.acceptedNotes);
        // This also catches a command that makes fewer attempts than the row lists.
        EXPECT_EQ(KyStandinAllocAttempts() - attemptsBefore, attempts);
      }
    }
    EXPECT_EQ(KyStandinLiveBlocks(), liveBefore) << "a failure left blocks behind";
  }
}

TEST_F(CommandAllocFailure, SingleWordCommandsAnswerNackAndLeaveNothingHalfMade) {
  // In the expected texts "null" alone means no note list and "" a list without notes; after i=,
  // null means no interval list and [] an empty one. The five attempts of SETNOTEINTERVAL on no
  // list show the steps: the first leaves no list, the second an empty list, the third and fourth
  // a note without intervals, as a new interval list that gets no interval is not kept, and the
  // fifth keeps the interval already added.
  const std::string five = "#5 s=0 l=0 m=null i=";
  const SweepRow rows[] = {
      {"REGISTERNOTE on no list: the list, the message, the note",
       kNoList,
       "REGISTERNOTE",
       "5 \"Hi\"",
       false,
       {"null", "", ""},
       "#5 s=0 l=0 m=\"Hi\" i=null\n"},
      {"REGISTERNOTE of a new number",
       kThree,
       "REGISTERNOTE",
       "7 \"Seven\"",
       false,
       {kThreeDump, kThreeDump},
       kThreeDump + "#7 s=0 l=0 m=\"Seven\" i=null\n"},
      {"REGISTERNOTE keeps the old message when the new one cannot be copied",
       kThree,
       "REGISTERNOTE",
       "2 \"New\"",
       false,
       {kThreeDump},
       kOne + "#2 s=1 l=1 m=\"New\" i=[1..2]\n" + kThreeLine},
      {"SETNOTEINTERVAL on no list: list, note, interval list, two intervals",
       kNoList,
       "SETNOTEINTERVAL",
       "5 2 \"1\" \"2\" \"3\" \"4\"",
       false,
       {"null", "", five + "null\n", five + "null\n", five + "[1..2]\n"},
       five + "[1..2,3..4]\n"},
      {"SETNOTEINTERVAL keeps the empty interval list the note had",
       kEmptyIntervalsOne,
       "SETNOTEINTERVAL",
       "1 1 \"5\" \"6\"",
       false,
       {"#1 s=0 l=0 m=\"One\" i=[]\n"},
       "#1 s=0 l=0 m=\"One\" i=[5..6]\n"},
      {"GETNUMNOTES formatted: the line list, the header, the count",
       kThree,
       "GETNUMNOTES",
       "",
       true,
       {kThreeDump, kThreeDump, kThreeDump},
       kThreeDump},
      {"GETNUMNOTES plain: the text", kThree, "GETNUMNOTES", "", false, {kThreeDump}, kThreeDump},
  };
  // Each round of a row builds its starting notes afresh, so what one failure leaves behind cannot
  // affect the next.
  for (const SweepRow &row : rows) sweep(row);
}

TEST_F(CommandAllocFailure, LabelNotesAnswersNackAndLeavesNothingHalfMade) {
  // Common start of the expected line for note 1, completed by its interval list. In the INTERVALS
  // row for that note, failing the interval list or the first interval leaves kThreeDump
  // unchanged, while failing the second keeps [5..6].
  const std::string one = "#1 s=0 l=0 m=\"One\" i=";
  const SweepRow rows[] = {
      {"ADD on no list: the list, the message, the note",
       kNoList,
       "LABELNOTES",
       "ADD 1 \"x\"",
       false,
       {"null", "", ""},
       "#1 s=0 l=0 m=\"x\" i=null\n"},
      {"DELETE ALL on no list: the list", kNoList, "LABELNOTES", "DELETE ALL", false, {"null"}, ""},
      {"MODIFY keeps the old message",
       kThree,
       "LABELNOTES",
       "MODIFY 2 \"New\"",
       false,
       {kThreeDump},
       kOne + "#2 s=1 l=1 m=\"New\" i=[1..2]\n" + kThreeLine},
      {"INTERVALS: the interval list, two intervals",
       kThree,
       "LABELNOTES",
       "INTERVALS 1 2 \"5\" \"6\" \"7\" \"8\"",
       false,
       {kThreeDump, kThreeDump, one + "[5..6]\n" + kTwo + kThreeLine},
       one + "[5..6,7..8]\n" + kTwo + kThreeLine},
      {"INTERVALS into an existing interval list",
       kThree,
       "LABELNOTES",
       "INTERVALS 2 1 \"5\" \"6\"",
       false,
       {kThreeDump},
       kOne + "#2 s=1 l=1 m=\"Two\" i=[1..2,5..6]\n" + kThreeLine},
  };
  for (const SweepRow &row : rows) sweep(row);
}

}  // namespace
}  // namespace kygx::test
