// The note section writer, driven through KyGxNoteSave: its bytes compared
// whole.
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "note_description.h"
#include "section_files.h"
#include "section_fixtures.h"

namespace kygx::test {
namespace {

using SectionWriter = LeakCheckedTest;

// Fields not named here keep their defaults, which leaves the note without message or intervals.
// That is what lets bareBlock predict the rest of the block from three values.
NoteDescription note(int32_t number, int32_t status = NoteStatusInterval, int32_t label = 0) {
  return {.number = number, .status = status, .suppressLabel = label};
}

// The block of a note without message or intervals, with its status and
// label rows given.
std::string bareBlock(const char *number, const char *status, const char *label) {
  // The Message row is present even without a message and ends straight after its separators,
  // while no interval rows appear at all. The tabs and blanks are part of the compared bytes, so a
  // change here shows in each test that builds on this helper.
  return std::string("\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t") + number +
         "\n\t\t\t\tStatus \t\t\t" + status + "\n\t\t\t\tSuppressLabel \t\t" + label +
         "\n\t\t\t\tMessage \t\t\t\n\t\t\tEnd Note\n";
}

TEST_F(SectionWriter, WorkedExampleIsWrittenByteForByte) {
  NoteList list =
      makeNoteList({{7, NoteStatusInterval, 1, "Ground contact", {{12.5, 250}, {600, 720.25}}}});
  // Starts nonzero so that the check for 0 below proves the save wrote the word, rather than
  // finding it untouched.
  int32_t error = 77;
  EXPECT_EQ(saveBytes(list, &error), kWorkedExampleBlock);
  EXPECT_EQ(error, 0);
  freeList(list);
}

TEST_F(SectionWriter, NullOrEmptyListWritesNothing) {
  int32_t error = 77;
  // A null list is not a failure: nothing is written and the error word is set to 0, just as for a
  // list that exists but is empty.
  EXPECT_EQ(saveBytes(nullptr, &error), "");
  EXPECT_EQ(error, 0);
  NoteList list = KyGxNoteInit();
  error = 77;
  EXPECT_EQ(saveBytes(list, &error), "");
  EXPECT_EQ(error, 0);
  freeList(list);
}

TEST_F(SectionWriter, StatusAndLabelRowsForEveryValue) {
  // Status 5 and -1 lie outside the three known values and fall back to Interval. Labels 7 and -1
  // show that any nonzero flag is written as On, not just 1.
  NoteList list =
      makeNoteList({note(1, 0, 0), note(2, 1, 1), note(3, 2, 0), note(4, 5, 7), note(5, -1, -1)});
  EXPECT_EQ(saveBytes(list), bareBlock("1", "Interval", "Off") + bareBlock("2", "On", "On") +
                                 bareBlock("3", "Off", "Off") + bareBlock("4", "Interval", "On") +
                                 bareBlock("5", "Interval", "On"));
  freeList(list);
}

TEST_F(SectionWriter, NoteNumbersAsSignedDecimals) {
  // Both ends of the 32-bit range are here because INT32_MIN has no positive counterpart in
  // int32_t: a writer that negated the number before taking its digits would go wrong on it.
  NoteList list = makeNoteList({note(INT32_MIN), note(-1), note(0), note(INT32_MAX)});
  EXPECT_EQ(saveBytes(list),
            bareBlock("-2147483648", "Interval", "Off") + bareBlock("-1", "Interval", "Off") +
                bareBlock("0", "Interval", "Off") + bareBlock("2147483647", "Interval", "Off"));
  freeList(list);
}

TEST_F(SectionWriter, EmptyIntervalListWritesNoIntervalRows) {
  // The list asked for exists but has no intervals. The block must equal that of a note with no
  // list, without even the Begin Intervals and End Intervals lines.
  NoteList list = makeNoteList({{.number = 3, .intervalList = true}});
  EXPECT_EQ(saveBytes(list), bareBlock("3", "Interval", "Off"));
  freeList(list);
}

// Each line feed, carriage return or 0x1A becomes one space, so the text keeps its length and a CR
// LF pair leaves two: "three\r\nEND LBLNOTES" is written as "three  END LBLNOTES". Text that looks
// like the end of the section therefore never gets a line of its own. Leading and trailing blanks
// stay, and 120 characters are neither cut nor wrapped.
TEST_F(SectionWriter, MessagesAreWrittenWholeWithLineEndsAndCtrlZAsSpaces) {
  const std::string longMessage(120, 'L');
  const struct {
    const char *message;
    std::string written;
  } cases[] = {
      {nullptr, ""},  // no message: nothing after the separators
      {"", ""},
      {"  plain text, # and all ", "  plain text, # and all "},
      {"one\ntwo\rthree\r\nEND LBLNOTES\n", "one two three  END LBLNOTES "},
      {"abc\x1A"
       "def\x1A",
       "abc def "},  // 0x1A ends a text-mode read on Windows
      {longMessage.c_str(), longMessage},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.written);
    NoteList list = makeNoteList({{.number = 1, .message = c.message}});
    EXPECT_EQ(saveBytes(list),
              "\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t1\n\t\t\t\tStatus \t\t\tInterval\n"
              "\t\t\t\tSuppressLabel \t\tOff\n\t\t\t\tMessage \t\t\t" +
                  c.written + "\n\t\t\tEnd Note\n");
    freeList(list);
  }
}

// The interval row of one interval from..to.
std::string intervalRows(const std::vector<std::pair<double, double>> &intervals) {
  // Takes several intervals as well as one; they all go into a single note, one row each in the
  // order given.
  NoteList list = makeNoteList({{.number = 1, .intervals = intervals}});
  const std::string bytes = saveBytes(list);
  freeList(list);
  const std::string begin = "\t\t\t\tBegin Intervals\n";
  // Skips past the opening marker line, so the result holds just the rows with their line ends,
  // ready to compare with literal rows.
  const std::size_t from = bytes.find(begin) + begin.size();
  return bytes.substr(from, bytes.find("\t\t\t\tEnd Intervals\n") - from);
}

// 0.0078125 is 7812.5 millionths and 0.0234375 is 23437.5. Both are exact in binary, so the half
// goes to the even neighbour: down to 7812, up to 23438. A negative value that rounds to zero
// keeps its sign, as -0.0000001 does, and the smallest positive double prints as plain zero.
TEST_F(SectionWriter, TimesAsSixDigitFixedPoint) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double start, stop;
    const char *row;
  } cases[] = {
      {0.1234567, -30, "\t\t\t\t0.123457 -30.000000 \n"},
      {-0.0, -0.0000001, "\t\t\t\t-0.000000 -0.000000 \n"},
      {0.0078125, 0.0234375, "\t\t\t\t0.007812 0.023438 \n"},  // exact ties: to even
      {0.0000005, 0.0000015, "\t\t\t\t0.000000 0.000002 \n"},  // doubles just below, above the ties
      {1e21, 123456789.987654321, "\t\t\t\t1000000000000000000000.000000 123456789.987654 \n"},
      {inf, -inf, "\t\t\t\tinf -inf \n"},
      {std::numeric_limits<double>::quiet_NaN(), 5e-324, "\t\t\t\tnan 0.000000 \n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(intervalRows({{c.start, c.stop}}), c.row);
  }
  const std::string largest = intervalRows({{-DBL_MAX, DBL_MAX}});
  // DBL_MAX has 309 digits before the point; with the point and six decimals that makes 316
  // characters, and 317 with the minus sign. The rest is four tabs, the blank between the numbers,
  // and the closing blank and line feed: 640 in all.
  EXPECT_EQ(largest.size(), 4 + 317 + 1 + 316 + 2);
  EXPECT_EQ(largest.substr(0, 15), "\t\t\t\t-1797693134");
}

#if defined(__GLIBC__)
// glibc's printf is exact; the writer must give its bytes for any double.
TEST_F(SectionWriter, TimesMatchTheCLibraryInTheCLocale) {
  std::mt19937_64 random(20240611);
  std::vector<std::pair<double, double>> intervals;
  std::string expected;
  for (int i = 0; i < 2000; ++i) {
    // The shift leaves 53 random bits, which a double holds exactly. The exponent runs from -100
    // to 19, so the values reach from far below one millionth to just under 2 to the power 72.
    const double start =
        std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 120) - 100);
    // Whole millionths from 0 down to just above -100000, to cover negative times with six
    // decimals.
    const double stop = -static_cast<double>(random() % 100'000'000'000) / 1e6;
    intervals.emplace_back(start, stop);
    // Even two numbers of the widest form, 317 characters each, fit with their separators.
    char row[800];
    std::snprintf(row, sizeof row, "\t\t\t\t%f %f \n", start, stop);
    expected += row;
  }
  // All 2000 intervals sit in one note, so this compares the order of the rows as well as their
  // digits.
  EXPECT_EQ(intervalRows(intervals), expected);
}
#endif

}  // namespace
}  // namespace kygx::test
