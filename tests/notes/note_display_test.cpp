// The display text and time queries, driven through the plug-in's exports.
#include <optional>
#include <string>

#include "note_list_fixture.h"

namespace kygx::test {
namespace {

// A word still at 77 after a call shows that neither the export nor the services it handed the
// word to wrote it.
constexpr int32_t kUntouched = 77;  // an error word's value before a call

using NoteDisplay = NoteListTest;

// Retrieves the text for `list`, releases it, and returns it (nullopt for null).
std::optional<std::string> retrieveText(NoteList list, int32_t *error) {
  char *text = KyGxNoteRetrieve(list, error);
  if (text == nullptr) return std::nullopt;
  std::string copy = text;
  // The free gets a word of its own, so that the caller's word keeps what the retrieve left in it.
  // The text is copied first, because the block is gone afterwards.
  int32_t freeError = 0;
  KyUtMemFree(text, &freeError);
  return copy;
}

// One row of the table: the notes and the time to retrieve at, then the expected text, nullopt for
// a null pointer, and the expected label flag.
struct RetrieveCase {
  const char *name;
  std::vector<NoteDescription> notes;
  double time;
  std::optional<std::string> text;
  int32_t suppressLabel;
};

TEST_F(NoteDisplay, RetrieveShowsVisibleNotesInListOrder) {
  // The rows cover each status, both ends of an interval, and the label flag. An interval includes
  // its ends: 10..20 shows at 10 and at 20, but not at 20.000001. A note that is not shown adds
  // neither text nor label, whatever its fields hold.
  const RetrieveCase cases[] = {
      {"empty list", {}, 0, std::nullopt, 0},
      {"one note on", {{.status = NoteStatusOn, .message = "A"}}, 0, " \nA", 0},
      {"two notes on",
       {{.status = NoteStatusOn, .message = "A"}, {.status = NoteStatusOn, .message = "B"}},
       0,
       " \nA\nB",
       0},
      {"empty message still shows", {{.status = NoteStatusOn, .message = ""}}, 0, " \n", 0},
      {"off, no message, outside",
       {{.status = NoteStatusOff, .suppressLabel = 1, .message = "off"},
        {.status = NoteStatusOn, .suppressLabel = 1},
        {.status = NoteStatusInterval,
         .suppressLabel = 1,
         .message = "out",
         .intervals = {{10, 20}}}},
       5,
       std::nullopt,
       0},
      {"interval without list never shows",
       {{.status = NoteStatusInterval, .message = "none"}},
       0,
       std::nullopt,
       0},
      {"unknown statuses never show",
       {{.status = 3, .suppressLabel = 1, .message = "three"},
        {.status = -1, .suppressLabel = 1, .message = "minus"}},
       0,
       std::nullopt,
       0},
      {"interval closed at start",
       {{.status = NoteStatusInterval, .message = "in", .intervals = {{10, 20}}}},
       10,
       " \nin",
       0},
      {"interval closed at stop",
       {{.status = NoteStatusInterval, .message = "in", .intervals = {{10, 20}}}},
       20,
       " \nin",
       0},
      {"just past stop",
       {{.status = NoteStatusInterval, .message = "in", .intervals = {{10, 20}}}},
       20.000001,
       std::nullopt,
       0},
      {"second of two intervals",
       {{.status = NoteStatusInterval, .message = "in", .intervals = {{1, 2}, {30, 40}}}},
       35,
       " \nin",
       0},
      {"hidden label note does not count",
       {{.status = NoteStatusOff, .suppressLabel = 1, .message = "hidden"},
        {.status = NoteStatusOn, .message = "shown"}},
       0,
       " \nshown",
       0},
      {"one shown label note among others",
       {{.status = NoteStatusOn, .message = "a"},
        {.status = NoteStatusOn, .suppressLabel = 1, .message = "b"},
        {.status = NoteStatusOn, .message = "c"}},
       0,
       " \na\nb\nc",
       1},
      {"mixed statuses",
       {{.status = NoteStatusInterval, .message = "early", .intervals = {{0, 5}}},
        {.status = NoteStatusOff, .message = "never"},
        {.status = NoteStatusOn, .message = "always"},
        {.status = NoteStatusInterval,
         .suppressLabel = 1,
         .message = "late",
         .intervals = {{100, 200}}}},
       3,
       " \nearly\nalways",
       0},
  };
  for (const RetrieveCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a list of its own, freed at the end of the pass; the fixture's list stays
    // empty here.
    NoteList list = makeNoteList(c.notes);
    ASSERT_NE(list, nullptr);
    setAnimationTime(c.time);
    int32_t error = kUntouched;  // the walk's services report nothing here
    EXPECT_EQ(retrieveText(list, &error), c.text);
    // Ask right after the retrieve: the flag answers for the latest one only.
    EXPECT_EQ(KyGxNoteSupressLabel(), c.suppressLabel);
    EXPECT_EQ(error, kUntouched);
    KyGxNoteListFree(list, &error);
  }
}

TEST_F(NoteDisplay, NullListGivesNullAndResetsSuppressLabel) {
  ASSERT_TRUE(addNotes(list_, {{.status = NoteStatusOn, .suppressLabel = 1, .message = "label"}}));
  int32_t error = kUntouched;
  // This retrieve raises the flag to 1, so that the null list below has something to reset.
  ASSERT_EQ(retrieveText(list_, &error), " \nlabel");
  ASSERT_EQ(KyGxNoteSupressLabel(), 1);
  EXPECT_EQ(KyGxNoteRetrieve(nullptr, &error), nullptr);
  EXPECT_EQ(KyGxNoteSupressLabel(), 0);
  EXPECT_EQ(error, kUntouched);
}

TEST_F(NoteDisplay, LatestRetrieveDecidesSuppressLabel) {
  ASSERT_TRUE(
      addNotes(list_, {{.status = NoteStatusOn, .suppressLabel = 1, .message = "first object"}}));
  // The flag is shared by all lists and not kept with each. The second list has no label note, so
  // retrieving it turns the 1 left by the first into 0.
  NoteList other = makeNoteList({{.status = NoteStatusOn, .message = "second object"}});
  ASSERT_NE(other, nullptr);
  int32_t error = 0;
  retrieveText(list_, &error);
  EXPECT_EQ(KyGxNoteSupressLabel(), 1);
  retrieveText(other, &error);
  EXPECT_EQ(KyGxNoteSupressLabel(), 0);
  KyGxNoteListFree(other, &error);
}

TEST_F(NoteDisplay, RetrieveWhoseBlockCannotBeAllocatedGivesNull) {
  ASSERT_TRUE(addNotes(list_, {{.status = NoteStatusOn, .suppressLabel = 1, .message = "label"}}));
  // Armed only after the note is built; otherwise building it would use up the one failure, and
  // the retrieve would succeed.
  KyStandinFailAlloc(1, KY_STANDIN_FAIL_ONCE);
  int32_t error = 0;
  EXPECT_EQ(KyGxNoteRetrieve(list_, &error), nullptr);
  // The list holds a shown label note, yet without a text block the flag stays 0.
  EXPECT_EQ(KyGxNoteSupressLabel(), 0);
  EXPECT_EQ(retrieveText(list_, &error), " \nlabel");  // the next call works again
}

// The text of one shown note whose message has `length` characters.
std::string filler(std::size_t length) {
  return std::string(length, 'm');
}

TEST_F(NoteDisplay, RetrieveCutsTextAt1022Characters) {
  struct Case {
    std::size_t messageLength;  // the whole text is 2 characters longer
    std::size_t shownLength;
  };
  // The space and newline in front count towards the limit: 1019 + 2 = 1021 fits, 1020 + 2 = 1022
  // just fits, and 1021 + 2 = 1023 loses its last character.
  const Case cases[] = {{1019, 1021}, {1020, 1022}, {1021, 1022}, {5000, 1022}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.messageLength);
    const std::string message = filler(c.messageLength);
    // The description only points at the characters, so message has to live until the note has
    // been built.
    NoteList list = makeNoteList({{.status = NoteStatusOn, .message = message.c_str()}});
    ASSERT_NE(list, nullptr);
    int32_t error = 0;
    // substr() shortens nothing when the text is within the limit, so one expression serves both
    // the whole and the cut texts.
    const std::string expected = (" \n" + message).substr(0, c.shownLength);
    EXPECT_EQ(retrieveText(list, &error), expected);
    KyGxNoteListFree(list, &error);
  }
}

TEST_F(NoteDisplay, CutTextStillCountsLaterNotesLabels) {
  const std::string full = filler(1020);  // " \n" + 1020 fills the text exactly
  ASSERT_TRUE(addNotes(list_, {{.status = NoteStatusOn, .message = full.c_str()},
                               {.status = NoteStatusOn, .suppressLabel = 1, .message = "dropped"},
                               {.status = NoteStatusOn, .message = "dropped too"}}));
  int32_t error = 0;
  // Once the text is full, the later notes add nothing, not even their newline.
  EXPECT_EQ(retrieveText(list_, &error), " \n" + full);
  // The walk goes on after the cut: the second note is visible by its status, so its label counts
  // although none of its message fitted.
  EXPECT_EQ(KyGxNoteSupressLabel(), 1);
}

TEST_F(NoteDisplay, CutFallsInsideALaterNote) {
  // The 3 characters left take the newline, X and Y, so the Z is cut.
  const std::string first = filler(1017);  // " \n" + 1017 leaves 3 characters
  ASSERT_TRUE(addNotes(list_, {{.status = NoteStatusOn, .message = first.c_str()},
                               {.status = NoteStatusOn, .message = "XYZ"}}));
  int32_t error = 0;
  EXPECT_EQ(retrieveText(list_, &error), " \n" + first + "\nXY");
}

TEST_F(NoteDisplay, InquireDrawFindsAnIntervalNote) {
  struct Case {
    const char *name;
    std::vector<NoteDescription> notes;
    int32_t expected;
  };
  // The status alone decides. An interval note with neither message nor intervals gives 1,
  // although a retrieve would never show it.
  const Case cases[] = {
      {"empty", {}, 0},
      {"on and off",
       {{.status = NoteStatusOn, .message = "a"}, {.status = NoteStatusOff, .message = "b"}},
       0},
      {"interval without message or list", {{.status = NoteStatusInterval}}, 1},
      {"interval after others",
       {{.status = NoteStatusOn, .message = "a"},
        {.status = NoteStatusInterval, .message = "b", .intervals = {{1, 2}}}},
       1},
      {"unknown statuses", {{.status = 3, .message = "a"}, {.status = -7, .message = "b"}}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    NoteList list = makeNoteList(c.notes);
    ASSERT_NE(list, nullptr);
    int32_t error = kUntouched;
    EXPECT_EQ(KyGxNoteInquireDraw(list, &error), c.expected);
    EXPECT_EQ(error, kUntouched);
    KyGxNoteListFree(list, &error);
  }
}

TEST_F(NoteDisplay, InquireDrawOfNullListIsZeroAndLeavesErrorWord) {
  int32_t error = kUntouched;
  EXPECT_EQ(KyGxNoteInquireDraw(nullptr, &error), 0);
  EXPECT_EQ(error, kUntouched);
}

TEST_F(NoteDisplay, UpdateEpochShiftsEveryInterval) {
  // The three notes differ in what they have to shift: one interval, no list at all, and two
  // intervals on a note that is off and has no message.
  ASSERT_TRUE(addNotes(
      list_,
      {{.status = NoteStatusInterval, .suppressLabel = 1, .message = "a", .intervals = {{10, 20}}},
       {.status = NoteStatusOn, .message = "b"},
       {.status = NoteStatusOff, .intervals = {{100, 200}, {300.5, 400.25}}}}));
  const std::string before = dumpNotes(list_);
  int32_t error = kUntouched;
  // Moving the epoch 5 later makes every time 5 smaller: 10..20 becomes 5..15, and 300.5..400.25
  // becomes 295.5..395.25. Messages, statuses, labels and numbers stay as they were.
  KyGxNoteUpdateEpoch(list_, 5, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(dumpNotes(list_),
            "#1 s=0 l=1 m=\"a\" i=[5..15]\n"
            "#2 s=1 l=0 m=\"b\" i=null\n"
            "#3 s=2 l=0 m=null i=[95..195,295.5..395.25]\n");
  KyGxNoteUpdateEpoch(list_, -5, &error);
  // The fractions used, a half and a quarter, are exact in binary, so shifting there and back
  // gives the very same numbers.
  EXPECT_EQ(dumpNotes(list_), before);
}

TEST_F(NoteDisplay, UpdateEpochWithoutIntervalsChangesNothing) {
  // Neither note has intervals, so there is nothing to shift.
  ASSERT_TRUE(addNotes(list_, {{.status = NoteStatusOn, .message = "a"}, {}}));
  const std::string before = dumpNotes(list_);
  int32_t error = kUntouched;
  KyGxNoteUpdateEpoch(list_, 3600, &error);
  // Unlike the retrieve and the draw query, which leave the word alone, the update sets it to 0
  // even when there is nothing to do.
  EXPECT_EQ(error, 0);
  EXPECT_EQ(dumpNotes(list_), before);

  error = kUntouched;
  KyGxNoteUpdateEpoch(nullptr, 3600, &error);
  EXPECT_EQ(error, 0);
}

TEST_F(NoteDisplay, UpdateEpochReportsTheShiftsErrorWord) {
  NoteItem *note =
      addNote(list_, {.status = NoteStatusInterval, .message = "a", .intervals = {{10, 20}}});
  ASSERT_NE(note, nullptr);
  int32_t error = 0;
  // The null entry stands behind the valid interval, so the shift meets a good one first and its
  // error comes from the second.
  KyUtListAdd(nullptr, note->intervals, &error);  // the host's shift rejects it
  // Cleared again so that the code checked below can only come from the update, not from the add.
  error = 0;
  KyGxNoteUpdateEpoch(list_, 5, &error);
  EXPECT_NE(error, 0);
}

TEST_F(NoteDisplay, ShiftedIntervalsDecideVisibility) {
  ASSERT_TRUE(addNotes(
      list_, {{.status = NoteStatusInterval, .message = "window", .intervals = {{100, 110}}}}));
  // 95 lies before the window of 100..110, so nothing shows yet.
  setAnimationTime(95);
  int32_t error = 0;
  EXPECT_EQ(retrieveText(list_, &error), std::nullopt);
  // The window moves to 90..100, which takes in the unchanged time of 95. The epoch update leaves
  // the animation time itself alone.
  KyGxNoteUpdateEpoch(list_, 10, &error);
  EXPECT_EQ(retrieveText(list_, &error), " \nwindow");
}

}  // namespace
}  // namespace kygx::test
