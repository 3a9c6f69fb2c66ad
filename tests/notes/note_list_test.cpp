// The note list operations, driven through the plug-in's exports.
#include <climits>
#include <cstdint>

#include "note_list_fixture.h"

namespace kygx::test {
namespace {

// Nonzero, so that a later check for 0 proves the call itself cleared the word.
constexpr int32_t kUntouched = 77;  // an error word's value before a call

using NoteListOps = NoteListTest;

// Removes the note numbered `number` through the list, as the commands do.
void removeNote(NoteList list, int32_t number) {
  // The number alone is enough for the lookup, because the list's comparison ignores the other key
  // fields.
  NoteKey key{};
  key.noteNumber = number;
  int32_t error = 0;
  KyUtListRemove(&key, list, &error);
  // A fatal assertion in a helper ends only the helper; the calling test goes on after it.
  ASSERT_EQ(error, 0);
}

TEST_F(NoteListOps, AddItemNumbersByCountAndSetsDefaults) {
  int32_t error = kUntouched;
  NoteItem *first = KyGxNoteAddItem(nullptr, list_, 0, &error);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(error, 0);
  KyGxNoteAddItem(nullptr, list_, 0, &error);
  KyGxNoteAddItem(nullptr, list_, 0, &error);
  NoteItem *fourth = KyGxNoteAddItem(nullptr, list_, 0, &error);
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(fourth->noteNumber, 4);
  EXPECT_EQ(dumpNotes(list_),
            "#1 s=0 l=0 m=null i=null\n"
            "#2 s=0 l=0 m=null i=null\n"
            "#3 s=0 l=0 m=null i=null\n"
            "#4 s=0 l=0 m=null i=null\n");
}

// The default number is the current count plus one, not the highest number plus one. Once note 2
// is gone, two notes are left, so the new one becomes 2 + 1 = 3 and stands beside the existing 3.
// Duplicate numbers are the expected result here.
TEST_F(NoteListOps, DefaultNumberIgnoresNumbersInUse) {
  ASSERT_TRUE(addNotes(list_, {{}, {}, {}}));
  removeNote(list_, 2);
  int32_t error = 0;
  KyGxNoteAddItem(nullptr, list_, 0, &error);
  EXPECT_EQ(dumpNotes(list_),
            "#1 s=0 l=0 m=null i=null\n"
            "#3 s=0 l=0 m=null i=null\n"
            "#3 s=0 l=0 m=null i=null\n");
}

TEST_F(NoteListOps, AddItemToNullListCreatesNothing) {
  const uint64_t attempts = KyStandinAllocAttempts();
  int32_t error = kUntouched;
  EXPECT_EQ(KyGxNoteAddItem(nullptr, nullptr, 0, &error), nullptr);
  EXPECT_EQ(error, 0);
  // Counting attempts rather than live blocks would also show a block that was allocated and
  // released again.
  EXPECT_EQ(KyStandinAllocAttempts(), attempts);
}

TEST_F(NoteListOps, AddItemWhoseAllocationFailsAddsNothing) {
  ASSERT_TRUE(addNotes(list_, {{.status = NoteStatusOn, .suppressLabel = 1, .message = "kept"}}));
  // Armed only after addNotes has made its own allocations, so the failure falls on the call under
  // test.
  KyStandinFailAlloc(1, KY_STANDIN_FAIL_ONCE);
  int32_t error = 0;
  EXPECT_EQ(KyGxNoteAddItem(nullptr, list_, 0, &error), nullptr);
  EXPECT_NE(error, 0);
  EXPECT_EQ(dumpNotes(list_), "#1 s=1 l=1 m=\"kept\" i=null\n");
}

TEST_F(NoteListOps, InitWhoseCreationFailsGivesNull) {
  // SetUp has already created list_, so the failure meets this second creation and not the
  // fixture's.
  KyStandinFailAlloc(1, KY_STANDIN_FAIL_ONCE);
  EXPECT_EQ(KyGxNoteInit(), nullptr);
}

TEST_F(NoteListOps, FindsByNoteKeyAfterNumberChanges) {
  ASSERT_TRUE(addNotes(list_, {{}, {}, {}}));
  NoteKey key{};
  key.noteNumber = 2;
  int32_t error = 0;
  auto *second = static_cast<NoteItem *>(KyUtListFind(&key, list_, &error));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->noteNumber, 2);
  // The find returns the stored note itself, so this write renumbers it inside the list. Later
  // searches compare the current number: 42 finds the same note and 2 finds nothing.
  second->noteNumber = 42;
  key.noteNumber = 42;
  EXPECT_EQ(KyUtListFind(&key, list_, &error), second);
  key.noteNumber = 2;
  EXPECT_EQ(KyUtListFind(&key, list_, &error), nullptr);
}

// The extreme pairs rule out comparing by subtraction: INT32_MIN - INT32_MAX overflows and would
// wrap to 1, the wrong sign. The pair -1 and 1 rules out an unsigned comparison.
TEST(NoteListCmp, ComparesSignedNumbersOnly) {
  struct Case {
    int32_t left, right, expected;
  };
  const Case cases[] = {
      {5, 7, -1},
      {7, 5, 1},
      {5, 5, 0},
      {-1, 1, -1},
      {INT32_MIN, INT32_MAX, -1},
      {INT32_MAX, INT32_MIN, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " vs " << c.right);
    NoteKey left{};
    NoteKey right{};
    left.noteNumber = c.left;
    right.noteNumber = c.right;
    right.status = 9;  // other fields play no part
    right.suppressLabel = 1;
    EXPECT_EQ(KyGxNoteListCmp(&left, &right), c.expected);
  }
}

// A note outside any list, allocated as the plug-in allocates one.
NoteItem *looseNote() {
  // The word is dropped here; the caller checks the returned pointer instead.
  int32_t error = 0;
  return static_cast<NoteItem *>(KyUtMemAlloc(1, sizeof(NoteItem), &error));
}

TEST_F(NoteListOps, FreeListElemReleasesRecordMessageAndIntervals) {
  struct Case {
    const char *name;
    NoteDescription desc;
    std::size_t blocks;  // record, message, interval list, intervals
  };
  // In the last case the blocks are one record, one message, one interval list and two intervals,
  // 5 in all. A note described without intervals gets no interval list, which leaves 2 for the
  // second case.
  const Case cases[] = {
      {"bare record", {}, 1},
      {"with message", {.status = NoteStatusOn, .message = "hello"}, 2},
      {"with message and intervals",
       {.status = NoteStatusOn, .message = "hello", .intervals = {{1, 2}, {3, 4}}},
       5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Taken inside the loop because the fixture's list is already live; only differences from this
    // count matter.
    const std::size_t before = KyStandinLiveBlocks();
    NoteItem *note = looseNote();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(describeNote(note, c.desc));
    // Without this check, the final comparison would also pass if the description had allocated
    // too little.
    ASSERT_EQ(KyStandinLiveBlocks(), before + c.blocks);
    int32_t error = kUntouched;
    KyGxNoteFreeListElem(note, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(KyStandinLiveBlocks(), before);
  }
}

TEST_F(NoteListOps, FreeListElemOfNullOnlyClearsErrorWord) {
  int32_t error = kUntouched;
  KyGxNoteFreeListElem(nullptr, &error);
  EXPECT_EQ(error, 0);
}

TEST_F(NoteListOps, RemoveReleasesNoteThroughCallback) {
  ASSERT_TRUE(addNotes(list_, {{.status = NoteStatusOn, .message = "one", .intervals = {{1, 2}}},
                               {.status = NoteStatusOn, .message = "two"}}));
  const std::size_t before = KyStandinLiveBlocks();
  removeNote(list_, 1);
  // Note 1 gives back four blocks: its record, the message "one", the interval list and its single
  // interval.
  EXPECT_EQ(KyStandinLiveBlocks(), before - 4);
  EXPECT_EQ(dumpNotes(list_), "#2 s=1 l=0 m=\"two\" i=null\n");
}

// Has no list of its own, since these tests create and free theirs. The inherited leak check is
// what shows whether the notes, messages and intervals of a freed list were released.
class NoteListFreeTest : public LeakCheckedTest {};

TEST_F(NoteListFreeTest, NullListReturnsZeroAndClearsErrorWord) {
  int32_t error = kUntouched;
  EXPECT_EQ(KyGxNoteListFree(nullptr, &error), 0);
  EXPECT_EQ(error, 0);
}

TEST_F(NoteListFreeTest, ReleasesEmptyAndFilledLists) {
  NoteList empty = KyGxNoteInit();
  ASSERT_NE(empty, nullptr);
  int32_t error = kUntouched;
  EXPECT_EQ(KyGxNoteListFree(empty, &error), 0);
  EXPECT_EQ(error, 0);

  NoteList filled = makeNoteList(
      {{.status = NoteStatusOn, .suppressLabel = 1, .message = "a", .intervals = {{0, 1}, {5, 6}}},
       {.status = NoteStatusOff, .message = ""},
       {}});
  ASSERT_NE(filled, nullptr);
  // The previous call left 0 in the word, so it must be set again for the next check to mean
  // anything.
  error = kUntouched;
  EXPECT_EQ(KyGxNoteListFree(filled, &error), 0);
  EXPECT_EQ(error, 0);
}

}  // namespace
}  // namespace kygx::test
