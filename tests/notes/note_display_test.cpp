// The display text and time queries, driven through the plug-in's exports.
#include <optional>
#include <string>

#include "note_builder.h"

namespace kygx::test {
namespace {

constexpr int32_t kUntouched = 77;  // an error word's value before a call

using NoteDisplay = NoteListTest;

// Retrieves the text for `list`, releases it, and returns it (nullopt for null).
std::optional<std::string> retrieveText(NoteList list, int32_t *error) {
  char *text = KyGxNoteRetrieve(list, error);
  if (text == nullptr) return std::nullopt;
  std::string copy = text;
  int32_t freeError = 0;
  KyUtMemFree(text, &freeError);
  return copy;
}

struct RetrieveCase {
  const char *name;
  std::vector<NoteSpec> notes;
  double time;
  std::optional<std::string> text;
  int32_t suppressLabel;
};

TEST_F(NoteDisplay, RetrieveShowsVisibleNotesInListOrder) {
  const RetrieveCase cases[] = {
      {"empty list", {}, 0, std::nullopt, 0},
      {"one note on", {{NoteStatusOn, "A", 0, {}}}, 0, " \nA", 0},
      {"two notes on", {{NoteStatusOn, "A", 0, {}}, {NoteStatusOn, "B", 0, {}}}, 0, " \nA\nB", 0},
      {"empty message still shows", {{NoteStatusOn, "", 0, {}}}, 0, " \n", 0},
      {"off, no message, outside",
       {{NoteStatusOff, "off", 1, {}},
        {NoteStatusOn, nullptr, 1, {}},
        {NoteStatusInterval, "out", 1, {{10, 20}}}},
       5,
       std::nullopt,
       0},
      {"interval without list never shows",
       {{NoteStatusInterval, "none", 0, {}}},
       0,
       std::nullopt,
       0},
      {"unknown statuses never show",
       {{3, "three", 1, {}}, {-1, "minus", 1, {}}},
       0,
       std::nullopt,
       0},
      {"interval closed at start", {{NoteStatusInterval, "in", 0, {{10, 20}}}}, 10, " \nin", 0},
      {"interval closed at stop", {{NoteStatusInterval, "in", 0, {{10, 20}}}}, 20, " \nin", 0},
      {"just past stop", {{NoteStatusInterval, "in", 0, {{10, 20}}}}, 20.000001, std::nullopt, 0},
      {"second of two intervals",
       {{NoteStatusInterval, "in", 0, {{1, 2}, {30, 40}}}},
       35,
       " \nin",
       0},
      {"hidden label note does not count",
       {{NoteStatusOff, "hidden", 1, {}}, {NoteStatusOn, "shown", 0, {}}},
       0,
       " \nshown",
       0},
      {"one shown label note among others",
       {{NoteStatusOn, "a", 0, {}}, {NoteStatusOn, "b", 1, {}}, {NoteStatusOn, "c", 0, {}}},
       0,
       " \na\nb\nc",
       1},
      {"mixed statuses",
       {{NoteStatusInterval, "early", 0, {{0, 5}}},
        {NoteStatusOff, "never", 0, {}},
        {NoteStatusOn, "always", 0, {}},
        {NoteStatusInterval, "late", 1, {{100, 200}}}},
       3,
       " \nearly\nalways",
       0},
  };
  for (const RetrieveCase &c : cases) {
    SCOPED_TRACE(c.name);
    NoteList list = KyGxNoteInit();
    ASSERT_NE(list, nullptr);
    for (const NoteSpec &desc : c.notes) addNote(list, desc);
    setAnimationTime(c.time);
    int32_t error = kUntouched;  // the walk's services report nothing here
    EXPECT_EQ(retrieveText(list, &error), c.text);
    EXPECT_EQ(KyGxNoteSupressLabel(), c.suppressLabel);
    EXPECT_EQ(error, kUntouched);
    KyGxNoteListFree(list, &error);
  }
}

TEST_F(NoteDisplay, NullListGivesNullAndResetsSuppressLabel) {
  addNotes({{NoteStatusOn, "label", 1, {}}});
  int32_t error = kUntouched;
  ASSERT_EQ(retrieveText(list_, &error), " \nlabel");
  ASSERT_EQ(KyGxNoteSupressLabel(), 1);
  EXPECT_EQ(KyGxNoteRetrieve(nullptr, &error), nullptr);
  EXPECT_EQ(KyGxNoteSupressLabel(), 0);
  EXPECT_EQ(error, kUntouched);
}

TEST_F(NoteDisplay, LatestRetrieveDecidesSuppressLabel) {
  NoteList other = KyGxNoteInit();
  ASSERT_NE(other, nullptr);
  addNotes({{NoteStatusOn, "first object", 1, {}}});
  addNote(other, {NoteStatusOn, "second object", 0, {}});
  int32_t error = 0;
  retrieveText(list_, &error);
  EXPECT_EQ(KyGxNoteSupressLabel(), 1);
  retrieveText(other, &error);
  EXPECT_EQ(KyGxNoteSupressLabel(), 0);
  KyGxNoteListFree(other, &error);
}

TEST_F(NoteDisplay, RetrieveWhoseBlockCannotBeAllocatedGivesNull) {
  addNotes({{NoteStatusOn, "label", 1, {}}});
  KyStandinFailAlloc(1, KY_STANDIN_FAIL_ONCE);
  int32_t error = 0;
  EXPECT_EQ(KyGxNoteRetrieve(list_, &error), nullptr);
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
  const Case cases[] = {{1019, 1021}, {1020, 1022}, {1021, 1022}, {5000, 1022}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.messageLength);
    NoteList list = KyGxNoteInit();
    ASSERT_NE(list, nullptr);
    const std::string message = filler(c.messageLength);
    addNote(list, {NoteStatusOn, message.c_str(), 0, {}});
    int32_t error = 0;
    const std::string expected = (" \n" + message).substr(0, c.shownLength);
    EXPECT_EQ(retrieveText(list, &error), expected);
    KyGxNoteListFree(list, &error);
  }
}

TEST_F(NoteDisplay, CutTextStillCountsLaterNotesLabels) {
  const std::string full = filler(1020);  // " \n" + 1020 fills the text exactly
  addNotes({{NoteStatusOn, full.c_str(), 0, {}},
            {NoteStatusOn, "dropped", 1, {}},
            {NoteStatusOn, "dropped too", 0, {}}});
  int32_t error = 0;
  EXPECT_EQ(retrieveText(list_, &error), " \n" + full);
  EXPECT_EQ(KyGxNoteSupressLabel(), 1);
}

TEST_F(NoteDisplay, CutFallsInsideALaterNote) {
  const std::string first = filler(1017);  // " \n" + 1017 leaves 3 characters
  addNotes({{NoteStatusOn, first.c_str(), 0, {}}, {NoteStatusOn, "XYZ", 0, {}}});
  int32_t error = 0;
  EXPECT_EQ(retrieveText(list_, &error), " \n" + first + "\nXY");
}

TEST_F(NoteDisplay, InquireDrawFindsAnIntervalNote) {
  struct Case {
    const char *name;
    std::vector<NoteSpec> notes;
    int32_t expected;
  };
  const Case cases[] = {
      {"empty", {}, 0},
      {"on and off", {{NoteStatusOn, "a", 0, {}}, {NoteStatusOff, "b", 0, {}}}, 0},
      {"interval without message or list", {{NoteStatusInterval, nullptr, 0, {}}}, 1},
      {"interval after others",
       {{NoteStatusOn, "a", 0, {}}, {NoteStatusInterval, "b", 0, {{1, 2}}}},
       1},
      {"unknown statuses", {{3, "a", 0, {}}, {-7, "b", 0, {}}}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    NoteList list = KyGxNoteInit();
    ASSERT_NE(list, nullptr);
    for (const NoteSpec &desc : c.notes) addNote(list, desc);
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
  addNotes({{NoteStatusInterval, "a", 1, {{10, 20}}},
            {NoteStatusOn, "b", 0, {}},
            {NoteStatusOff, nullptr, 0, {{100, 200}, {300.5, 400.25}}}});
  const std::string before = dumpNotes(list_);
  int32_t error = kUntouched;
  KyGxNoteUpdateEpoch(list_, 5, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(dumpNotes(list_),
            "#1 s=0 l=1 m=\"a\" i=[5..15]\n"
            "#2 s=1 l=0 m=\"b\" i=null\n"
            "#3 s=2 l=0 m=null i=[95..195,295.5..395.25]\n");
  KyGxNoteUpdateEpoch(list_, -5, &error);
  EXPECT_EQ(dumpNotes(list_), before);
}

TEST_F(NoteDisplay, UpdateEpochWithoutIntervalsChangesNothing) {
  addNotes({{NoteStatusOn, "a", 0, {}}, {}});
  const std::string before = dumpNotes(list_);
  int32_t error = kUntouched;
  KyGxNoteUpdateEpoch(list_, 3600, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(dumpNotes(list_), before);

  error = kUntouched;
  KyGxNoteUpdateEpoch(nullptr, 3600, &error);
  EXPECT_EQ(error, 0);
}

TEST_F(NoteDisplay, UpdateEpochReportsTheShiftsErrorWord) {
  NoteItem *note = addNote(list_, {NoteStatusInterval, "a", 0, {{10, 20}}});
  ASSERT_NE(note, nullptr);
  int32_t error = 0;
  KyUtListAdd(nullptr, note->intervals, &error);  // the host's shift rejects it
  error = 0;
  KyGxNoteUpdateEpoch(list_, 5, &error);
  EXPECT_NE(error, 0);
}

TEST_F(NoteDisplay, ShiftedIntervalsDecideVisibility) {
  addNotes({{NoteStatusInterval, "window", 0, {{100, 110}}}});
  setAnimationTime(95);
  int32_t error = 0;
  EXPECT_EQ(retrieveText(list_, &error), std::nullopt);
  KyGxNoteUpdateEpoch(list_, 10, &error);
  EXPECT_EQ(retrieveText(list_, &error), " \nwindow");
}

}  // namespace
}  // namespace kygx::test
