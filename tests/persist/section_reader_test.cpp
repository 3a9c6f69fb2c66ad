// Both note section readers, driven through the exports: every text must give
// the same notes, result and file position through each.
#include <string>
#include <vector>

#include "section_files.h"
#include "section_fixtures.h"

namespace kygx::test {
namespace {

using SectionReader = LeakCheckedTest;

// Reads `text` through both readers and checks both against the expectation;
// `partial`: the error word must tell a partial load (nonzero), else be 0.
void expectBothReaders(const std::string &text, const std::string &notes, int result,
                       const std::string &rest, ReadOptions options = {}, bool partial = false) {
  const ReadOutcome load = readSection(Reader::Load, text, options);
  EXPECT_EQ(load.notes, notes) << "KyGxNoteLoad";
  EXPECT_EQ(load.result, result);
  EXPECT_EQ(load.rest, rest) << "KyGxNoteLoad";
  EXPECT_EQ(load.error != 0, partial) << "KyGxNoteLoad's error word " << load.error;

  const ReadOutcome old = readSection(Reader::OldLoad, text, options);
  EXPECT_EQ(old.notes, notes) << "KyGxNoteOldLoad";
  EXPECT_TRUE(old.returnedList);
  EXPECT_TRUE(old.hostWordsKept);
  EXPECT_EQ(old.rest, rest) << "KyGxNoteOldLoad";
  EXPECT_EQ(old.error != 0, partial) << "KyGxNoteOldLoad's error word " << old.error;
}

TEST_F(SectionReader, FixturesReadTheSameThroughBothReaders) {
  for (const SectionFixture &fixture : sectionFixtures()) {
    SCOPED_TRACE(fixture.name);
    expectBothReaders(fixture.text, fixture.notes, fixture.result, fixture.rest);
  }
}

// A text whose every kind of token is `length` characters long: an unknown
// keyword, the word after BEGIN, a keyword, a message and a start time. The
// unknown keyword's characters past 79 are "#": read as a token of their own
// they would start a comment that hides BEGIN NOTE. The start time, 1 and
// zeros, is the one word read whole.
std::string textWithTokensOf(std::size_t length) {
  std::string unknown(std::min<std::size_t>(length, 79), 'x');
  unknown += std::string(length - unknown.size(), '#');
  return unknown + " BEGIN NOTE" + std::string(length - 4, 'S') + "\nNOTENUMBER" +
         std::string(length - 10, 'S') + " 4\nMESSAGE " + std::string(length, 'm') +
         "\nBEGIN INTERVALS\n1" + std::string(length - 1, '0') + " 5\nEND INTERVALS\nEND NOTE\n" +
         "END LBLNOTES\n";
}

TEST_F(SectionReader, TokensKeepTheirFirst79CharactersAndStartTimesTheirWholeWord) {
  const struct {
    std::size_t length;
    const char *start;  // the start time that all its digits give
  } cases[] = {{78, "1e+77"}, {79, "1e+78"}, {80, "1e+79"}, {81, "1e+80"}, {400, "inf"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.length);
    const std::string message(std::min<std::size_t>(c.length, 79), 'm');
    expectBothReaders(textWithTokensOf(c.length),
                      "#4 s=0 l=0 m=\"" + message + "\" i=[" + c.start + "..5]\n", 0, "\n");
  }
}

// Interval lines and the intervals read from them: the start time converted
// from its token's leading part, the stop time scanned from the file. A stop
// time that cannot be scanned gives an interval of the start instant alone,
// and what the scan left is read as the next token.
TEST_F(SectionReader, IntervalTimesAreConvertedAsTheCLibraryDoesInTheCLocale) {
  std::string longInteger(901, '0');  // 1 and 900 zeros; built in place: GCC 12 warns
  longInteger[0] = '1';               // falsely (-Wrestrict) on "1" + std::string(900, '0')
  const std::string tie = "1.00000000000000011102230246251565404236316680908203125";
  const struct {
    std::string line;
    const char *intervals;
  } cases[] = {
      {"1 1e5", "1..1e+05"},
      {"1 -2.5E-1", "1..-0.25"},
      {"1 +.5", "1..0.5"},
      {"1\n\n 2", "1..2"},
      {"1 inf", "1..inf"},
      {"1 -Infinity", "1..-inf"},
      {"1 nan", "1..nan"},
      {"1 NaN(x_1)", "1..nan"},
      {"1 0x1p3", "1..8"},
      {"1 0X.8P1", "1..1"},
      {"1 1e400", "1..inf"},
      {"1 -1e-400", "1..-0"},
      {"1 1e99999999999999999999", "1..inf"},
      {"1 4.9406564584124654e-324", "1..5e-324"},
      {"1 " + longInteger, "1..inf"},
      {"1 0." + std::string(400, '0') + "1e401", "1..1"},
      {"1 " + tie, "1..1"},  // a tie of rounding goes to the even neighbour
      {"1 " + tie + std::string(800, '0') + "1", "1..1.0000000000000002"},  // just above it
      {"1 0x1.00000000000008p0", "1..1"},
      {"1 0x1.00000000000008000000000001p0", "1..1.0000000000000002"},
      // Scans that fail: the text consumed is lost, the rest read next.
      {"1", "1..1"},
      {"1 1e", "1..1"},
      {"1 0x1p", "1..1"},
      {"1 1ex 2", "1..1,0..2"},
      {"1 0x 2", "1..1,2..2"},
      {"1 infin 2", "1..1,2..2"},
      {"1 nope 2", "1..1,0..2"},
      {"1 - 2", "1..1,2..2"},
      {"1 1.5.5 2", "1..1.5,0.5..2"},
      // Start times: the leading part of the token, 0 without one.
      {"0x10 1", "16..1"},
      {"1e+ 2", "1..2"},
      {"+1.5e1x 3", "15..3"},
      {"abc 3", "0..3"},
      {"- 3", "0..3"},
      {"-0 3", "-0..3"},
      {"-0x 3", "-0..3"},
      {"INFINIT 3", "inf..3"},
      {"nan(abc 3", "nan..3"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line.substr(0, 60));
    expectBothReaders(
        "BEGIN NOTE\nBEGIN INTERVALS\n" + c.line + "\nEND INTERVALS\nEND NOTE\nEND LBLNOTES",
        std::string("#0 s=0 l=0 m=null i=[") + c.intervals + "]\n", 0, "");
  }
}

// dumpNotes shows neither field; the reader's interval blocks come from an
// allocator whose content is not zero, so both must be written.
TEST_F(SectionReader, IntervalsReadHaveModeThreeAndExtraZero) {
  NoteList list = loadList(std::string(kWorkedExampleBlock) + "END LBLNOTES\n");
  int32_t error = 0;
  KyUtListRewind(list, &error);
  const auto *note = static_cast<const NoteItem *>(KyUtListNext(list, &error));
  ASSERT_NE(note, nullptr);
  ASSERT_NE(note->intervals, nullptr);
  int count = 0;
  KyUtListRewind(note->intervals, &error);
  while (const auto *interval =
             static_cast<const IntervalItem *>(KyUtListNext(note->intervals, &error))) {
    EXPECT_EQ(interval->mode, KY_INTERVAL_MODE);
    EXPECT_EQ(interval->extra, 0);
    ++count;
  }
  EXPECT_EQ(count, 2);
  freeList(list);
}

TEST_F(SectionReader, NullListReadsTheSectionAndReleasesItsNotes) {
  for (const SectionFixture &fixture : sectionFixtures()) {
    SCOPED_TRACE(fixture.name);
    const ReadOutcome load = readSection(Reader::Load, fixture.text, {.nullList = true});
    EXPECT_EQ(load.result, fixture.result);
    EXPECT_EQ(load.rest, fixture.rest);
    EXPECT_EQ(load.error, 0);
    const ReadOutcome old = readSection(Reader::OldLoad, fixture.text, {.nullList = true});
    EXPECT_TRUE(old.returnedList) << "KyGxNoteOldLoad returns the null list";
    EXPECT_EQ(old.rest, fixture.rest);
  }
}

// Two notes whose allocations come in this order: note 1, its message, its
// interval list, its two intervals, note 2, its message.
constexpr char kTwoNotes[] =
    "BEGIN NOTE\nNOTENUMBER 1\nMESSAGE one\nBEGIN INTERVALS\n1 2\n3 4\nEND INTERVALS\nEND NOTE\n"
    "BEGIN NOTE\nNOTENUMBER 2\nMESSAGE two\nEND NOTE\nEND LBLNOTES\nafter";
constexpr uint32_t kTwoNotesAllocations = 7;

TEST_F(SectionReader, FailedAllocationDropsOnlyWhatItWouldHaveBuilt) {
  const std::string second = "#2 s=0 l=0 m=\"two\" i=null\n";
  const std::string first = "#1 s=0 l=0 m=\"one\" i=[1..2,3..4]\n";
  const struct {
    uint32_t failAt;
    KyStandinFailMode mode;
    std::string notes;
  } cases[] = {
      {1, KY_STANDIN_FAIL_ONCE, second},
      {2, KY_STANDIN_FAIL_ONCE, "#1 s=0 l=0 m=null i=[1..2,3..4]\n" + second},
      {3, KY_STANDIN_FAIL_ONCE, "#1 s=0 l=0 m=\"one\" i=null\n" + second},
      {4, KY_STANDIN_FAIL_ONCE, "#1 s=0 l=0 m=\"one\" i=[3..4]\n" + second},
      {5, KY_STANDIN_FAIL_ONCE, "#1 s=0 l=0 m=\"one\" i=[1..2]\n" + second},
      {6, KY_STANDIN_FAIL_ONCE, first},
      {7, KY_STANDIN_FAIL_ONCE, first + "#2 s=0 l=0 m=null i=null\n"},
      {8, KY_STANDIN_FAIL_ONCE, first + second},  // not reached: a complete load
      {1, KY_STANDIN_FAIL_FROM_THEN, ""},
      {4, KY_STANDIN_FAIL_FROM_THEN, "#1 s=0 l=0 m=\"one\" i=[]\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "allocation " << c.failAt << " mode " << c.mode);
    const bool reached = c.failAt <= kTwoNotesAllocations;
    expectBothReaders(kTwoNotes, c.notes, 0, "\nafter", {.failAt = c.failAt, .failMode = c.mode},
                      reached);
  }
}

TEST_F(SectionReader, EveryFailedAllocationStillReadsToTheSectionEnd) {
  for (const SectionFixture &fixture : sectionFixtures()) {
    const uint64_t before = KyStandinAllocAttempts();
    readSection(Reader::Load, fixture.text);
    const uint64_t attempts = KyStandinAllocAttempts() - before - 1;  // less the list's creation
    for (uint32_t n = 1; n <= attempts; ++n) {
      for (const KyStandinFailMode mode : {KY_STANDIN_FAIL_ONCE, KY_STANDIN_FAIL_FROM_THEN}) {
        SCOPED_TRACE(testing::Message()
                     << fixture.name << ", allocation " << n << " mode " << mode);
        const std::size_t live = KyStandinLiveBlocks();
        for (const Reader reader : {Reader::Load, Reader::OldLoad}) {
          // The fresh list is made before the failure is armed, so n counts
          // the reader's own allocations.
          const ReadOutcome outcome =
              readSection(reader, fixture.text, {.failAt = n, .failMode = mode});
          if (reader == Reader::Load) {
            EXPECT_EQ(outcome.result, fixture.result);
          }
          EXPECT_EQ(outcome.rest, fixture.rest);
          EXPECT_NE(outcome.error, 0) << "a partial load reported as complete";
          EXPECT_EQ(KyStandinLiveBlocks(), live) << "leaked";
        }
      }
    }
  }
}

}  // namespace
}  // namespace kygx::test
