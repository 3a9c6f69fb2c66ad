// The stand-in lists: order, cursors, find and remove by key, release
// through the callback only, and null handles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kystandin.h"
#include "note_dump.h"

namespace {

// Elements are small ints in a caller-owned array; the callbacks record what
// they are called with.
struct Calls {
  // Holds addresses rather than values, so a test can tell the key from an element that has an
  // equal value.
  std::vector<std::pair<const void *, const void *>> compares;  // (left, right)
  std::vector<int> released;
  // The pointers themselves, to show that the callback is given the caller's own error word.
  std::vector<int32_t *> releaseErrorWords;
};
// Global because the callbacks are plain function pointers and carry no context; the fixture
// resets it before each test.
Calls calls;
// While null, releaseInt records no count. A test that sets it puts it back to null before freeing
// the list, or the callback would query a list that is being freed.
KyUtList listUnderRelease = nullptr;  // its count is recorded inside release
std::vector<int32_t> countsAtRelease;

// Compares instead of subtracting, so the result cannot overflow for any pair of ints.
int32_t KY_CALL compareInts(const void *left, const void *right) {
  calls.compares.emplace_back(left, right);
  const int a = *static_cast<const int *>(left);
  const int b = *static_cast<const int *>(right);
  return a < b ? -1 : (a > b ? 1 : 0);
}

void KY_CALL releaseInt(void *element, int32_t *error) {
  calls.released.push_back(*static_cast<int *>(element));
  calls.releaseErrorWords.push_back(error);
  if (listUnderRelease != nullptr) {
    // A word of its own, so that the count query cannot change the caller's error word, which the
    // tests check afterwards.
    int32_t scratch = 0;
    countsAtRelease.push_back(KyUtListCount(listUnderRelease, &scratch));
  }
}

// Apply function: records element * argument.
std::string visited;
// Multiplying by the argument shows that it reached the callback: with 10, the element 3 is
// recorded as 30.
void KY_CALL visit(void *element, int32_t argument, int32_t *) {
  visited += std::to_string(*static_cast<int *>(element) * argument) + " ";
}

// The list walked with its cursor, as "1,2,3".
std::string walk(KyUtList list) {
  // Rewinds first and leaves the cursor at the end, so a test that is partway through a walk of
  // the same list loses its place by calling this.
  std::string out;
  int32_t error = 0;
  KyUtListRewind(list, &error);
  while (auto *element = static_cast<int *>(KyUtListNext(list, &error))) {
    if (!out.empty()) out += ",";
    out += std::to_string(*element);
  }
  return out;
}

// There is no TearDown here: each test frees its own lists, and does so while values_ still
// exists, since releaseInt reads the elements.
class ListTest : public kygx::test::LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    calls = Calls{};
    listUnderRelease = nullptr;
    countsAtRelease.clear();
  }

  // A list of the given kind holding values_[i] for each index in `order`.
  KyUtList makeList(int32_t kind, std::vector<int> order, KyUtReleaseFn release = releaseInt,
                    KyUtCompareFn compare = compareInts) {
    // The list gets addresses inside values_, so tests can check which element came back, and a
    // repeated index adds the same pointer twice. releaseInt only records; it frees nothing.
    int32_t error = 0;
    KyUtList list = KyUtListCreate(release, compare, kind, &error);
    EXPECT_NE(list, nullptr);
    for (int index : order) KyUtListAdd(&values_[index], list, &error);
    EXPECT_EQ(error, 0);
    return list;
  }

  // Each value equals its index, so an order given as indices reads the same in the walked text.
  int values_[8] = {0, 1, 2, 3, 4, 5, 6, 7};
};

TEST_F(ListTest, BothKindsWalkInOrderOfAddition) {
  for (int32_t kind : {KY_UT_LIST_ORDERED, KY_UT_LIST_INTERVALS}) {
    // The order is unsorted although a compare function is given, and the repeated 1 must survive.
    // The element 0 makes sure that a walk ends on a null pointer and not on a zero value.
    KyUtList list = makeList(kind, {5, 1, 7, 1, 0});
    EXPECT_EQ(walk(list), "5,1,7,1,0") << "kind " << kind;
    int32_t error = 0;
    EXPECT_EQ(KyUtListCount(list, &error), 5);
    KyUtListFree(list, &error);
  }
}

TEST_F(ListTest, WalksOfDifferentListsNest) {
  KyUtList outer = makeList(KY_UT_LIST_ORDERED, {1, 2});
  KyUtList inner = makeList(KY_UT_LIST_ORDERED, {5, 6, 7});
  std::string out;
  int32_t error = 0;
  KyUtListRewind(outer, &error);
  while (auto *o = static_cast<int *>(KyUtListNext(outer, &error))) {
    // The inner list is walked to its end between two steps of the outer one. With a cursor shared
    // between lists, the outer walk would not go on properly to 2.
    out += std::to_string(*o) + ":[" + walk(inner) + "] ";
  }
  EXPECT_EQ(out, "1:[5,6,7] 2:[5,6,7] ");
  EXPECT_EQ(error, 0);
  KyUtListFree(outer, &error);
  KyUtListFree(inner, &error);
}

TEST_F(ListTest, NextPastTheEndStaysNullAndAWalkMayStopEarly) {
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {3, 4});
  int32_t error = 0;
  KyUtListRewind(list, &error);
  EXPECT_EQ(KyUtListNext(list, &error), &values_[3]);  // stop early, then walk again
  // walk() rewinds, so it starts at 3 again even though the cursor had already moved past it. It
  // also leaves the cursor at the end for the two checks that follow.
  EXPECT_EQ(walk(list), "3,4");
  EXPECT_EQ(KyUtListNext(list, &error), nullptr);
  EXPECT_EQ(KyUtListNext(list, &error), nullptr);
  EXPECT_EQ(error, 0);
  KyUtListFree(list, &error);
}

TEST_F(ListTest, FindCallsCompareKeyFirstAndReturnsTheFirstMatch) {
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {2, 4, 4});
  const int key = 4;
  int32_t error = 0;
  EXPECT_EQ(KyUtListFind(&key, list, &error), &values_[4]);
  // Both 4s are the same pointer, so the returned address cannot show which one matched. The
  // number of compares does: one against 2, one against the first 4, then the search stops.
  ASSERT_EQ(calls.compares.size(), 2u);
  for (const auto &[left, right] : calls.compares) EXPECT_EQ(left, &key);
  EXPECT_EQ(calls.compares[0].second, &values_[2]);
  EXPECT_EQ(calls.compares[1].second, &values_[4]);

  const int missing = 9;
  EXPECT_EQ(KyUtListFind(&missing, list, &error), nullptr);
  EXPECT_EQ(error, 0);  // a miss is no failure for find
  KyUtListFree(list, &error);
}

TEST_F(ListTest, FindStillFindsAnElementWhoseKeyChanged) {
  int mutableValues[2] = {1, 2};
  int32_t error = 0;
  KyUtList list = KyUtListCreate(nullptr, compareInts, KY_UT_LIST_ORDERED, &error);
  KyUtListAdd(&mutableValues[0], list, &error);
  KyUtListAdd(&mutableValues[1], list, &error);
  // The key changes from 1 to 7 while the element is in the list. Find has to compare the present
  // values; a search by keys remembered from the add would miss it.
  mutableValues[0] = 7;
  const int key = 7;
  EXPECT_EQ(KyUtListFind(&key, list, &error), &mutableValues[0]);
  KyUtListFree(list, &error);
}

TEST_F(ListTest, WithoutCompareFindsByIdentity) {
  int copyOfThree = 3;
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {3}, releaseInt, nullptr);
  int32_t error = 0;
  EXPECT_EQ(KyUtListFind(&copyOfThree, list, &error), nullptr);  // equal value, other pointer
  EXPECT_EQ(KyUtListFind(&values_[3], list, &error), &values_[3]);
  // Remove follows the same rule as find: without a compare function, the key is the element's own
  // address.
  EXPECT_EQ(KyUtListRemove(&values_[3], list, &error), 0);
  EXPECT_EQ(calls.released, std::vector<int>{3});
  KyUtListFree(list, &error);
}

TEST_F(ListTest, RemoveTakesOutTheFirstMatchThenReleasesIt) {
  // With a 2 between the two 4s, the walk tells which one went: "1,2,4" remains if the first was
  // removed, "1,4,2" if the last was.
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {1, 4, 2, 4});
  listUnderRelease = list;
  const int key = 4;
  int32_t error = 0;
  EXPECT_EQ(KyUtListRemove(&key, list, &error), 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(calls.released, std::vector<int>{4});
  EXPECT_EQ(calls.releaseErrorWords, std::vector<int32_t *>{&error});
  EXPECT_EQ(countsAtRelease, std::vector<int32_t>{3});  // taken out before the release
  EXPECT_EQ(walk(list), "1,2,4");
  EXPECT_EQ(KyUtListCount(list, &error), 3);
  // Cleared before the free, whose callbacks would otherwise ask a list under destruction for its
  // count.
  listUnderRelease = nullptr;
  KyUtListFree(list, &error);
}

TEST_F(ListTest, RemoveOfAMissingKeyChangesNothingAndFails) {
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {1, 2});
  const int key = 6;
  int32_t error = 0;
  // Unlike find, remove treats a missing key as a failure, with both a nonzero result and an error
  // code. Nothing is released.
  EXPECT_NE(KyUtListRemove(&key, list, &error), 0);
  EXPECT_EQ(error, KY_STANDIN_ERR_NOT_FOUND);
  EXPECT_TRUE(calls.released.empty());
  EXPECT_EQ(walk(list), "1,2");
  KyUtListFree(list, &error);
}

TEST_F(ListTest, RemoveDuringAWalkKeepsTheCursorOnItsNextElement) {
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {1, 2, 3, 4});
  int32_t error = 0;
  KyUtListRewind(list, &error);
  KyUtListNext(list, &error);
  KyUtListNext(list, &error);  // the cursor now stands on 3
  // Removing 1 moves the later elements one place forward. A cursor kept as a bare position and
  // not adjusted would now stand on 4 and skip 3.
  const int key = 1;
  KyUtListRemove(&key, list, &error);
  EXPECT_EQ(KyUtListNext(list, &error), &values_[3]);
  KyUtListFree(list, &error);
}

TEST_F(ListTest, ClearAndFreeReleaseEveryElementOutsideTheList) {
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {1, 2, 3});
  listUnderRelease = list;
  int32_t error = 0;
  EXPECT_EQ(KyUtListClear(list, &error), 0);
  EXPECT_EQ(calls.released, (std::vector<int>{1, 2, 3}));
  // The count is already 0 at the first release, so the list is emptied as a whole before any
  // callback runs, not one element at a time.
  EXPECT_EQ(countsAtRelease, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(KyUtListCount(list, &error), 0);
  EXPECT_EQ(walk(list), "");

  KyUtListAdd(&values_[5], list, &error);  // still usable
  EXPECT_EQ(walk(list), "5");
  listUnderRelease = nullptr;
  EXPECT_EQ(KyUtListFree(list, &error), 0);
  // Clear has released 1, 2 and 3 already, so the free adds just the 5 and nothing is released
  // twice.
  EXPECT_EQ(calls.released, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(calls.releaseErrorWords.back(), &error);
  EXPECT_EQ(error, 0);
}

TEST_F(ListTest, WithoutReleaseCallbackElementsStayTheCallers) {
  int32_t error = 0;
  KyUtList list = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
  int32_t *block = static_cast<int32_t *>(KyUtMemAlloc(1, sizeof(int32_t), &error));
  KyUtListAdd(block, list, &error);
  KyUtListClear(list, &error);
  // The block is added again after the clear, which is valid because a list without a release
  // callback leaves its elements allocated.
  KyUtListAdd(block, list, &error);
  KyUtListFree(list, &error);
  EXPECT_EQ(error, 0);
  KyUtMemFree(block, &error);  // aborts if the list had released it
  KyUtMemForget(&block, sizeof block, &error);
  EXPECT_EQ(error, 0);
}

TEST_F(ListTest, ApplyVisitsEveryElementInWalkOrderAndLeavesTheCursor) {
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {3, 1, 2});
  // The fixture's SetUp does not reset this string, so the test does.
  visited.clear();
  int32_t error = 0;
  KyUtListRewind(list, &error);
  KyUtListNext(list, &error);
  KyUtListApply(list, visit, 10, &error);
  EXPECT_EQ(visited, "30 10 20 ");
  // One step gave 3 before the apply, so the next must give 1: the apply went through all three
  // elements without moving the cursor.
  EXPECT_EQ(KyUtListNext(list, &error), &values_[1]);  // the walk resumes where it was
  EXPECT_EQ(error, 0);
  KyUtListFree(list, &error);
}

TEST_F(ListTest, CountStaysExactOverManyAdditions) {
  constexpr int kElements = 200000;
  // Null callbacks, so that freeing the list does not record 200000 releases.
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {}, nullptr, nullptr);
  int32_t error = 0;
  for (int i = 0; i < kElements; ++i) {
    KyUtListAdd(&values_[i % 8], list, &error);
    // An ASSERT, so that a wrong count ends the test at once instead of failing again on each
    // later addition.
    ASSERT_EQ(KyUtListCount(list, &error), i + 1);
  }
  EXPECT_EQ(error, 0);
  KyUtListFree(list, &error);
}

TEST_F(ListTest, SetListAddResultChangesOnlyTheResultOfASuccessfulAdd) {
  KyUtList list = makeList(KY_UT_LIST_ORDERED, {});
  int32_t error = 0;
  // The setting stays in force from one add to the next until it is set back to 0, as done below;
  // left at 7 it would reach later tests too.
  KyStandinSetListAddResult(7);
  EXPECT_EQ(KyUtListAdd(&values_[1], list, &error), 7);
  EXPECT_EQ(KyUtListAdd(&values_[2], list, &error), 7);
  EXPECT_EQ(error, 0) << "the error word is not written";
  EXPECT_EQ(walk(list), "1,2") << "the elements joined the list";
  // With a null list the result is 1 and not the 7 that was set, since the override applies to
  // successful adds. The error word is reset below before it is used again.
  EXPECT_EQ(KyUtListAdd(&values_[3], nullptr, &error), 1) << "a failed add stays a failure";
  KyStandinSetListAddResult(0);
  error = 0;
  EXPECT_EQ(KyUtListAdd(&values_[3], list, &error), 0);
  KyUtListFree(list, &error);
  EXPECT_EQ(calls.released, (std::vector<int>{1, 2, 3}));
}

TEST_F(ListTest, NullHandlesFailWithNeutralResults) {
  const int key = 1;
  // Each call on a null list: its result (0 or 1 for a pointer) and the
  // neutral result it must give.
  struct Case {
    const char *name;
    // Captureless lambdas convert to this plain function pointer. All take both parameters, used
    // or not, so that calls with different signatures fit one table.
    int64_t (*call)(const int *key, int32_t *error);
    // 1 for the calls whose result reports success or failure, 0 for those that return a count, an
    // element or an answer.
    int64_t neutral;
  };
  const Case cases[] = {
      {"Add", [](const int *, int32_t *e) -> int64_t { return KyUtListAdd(nullptr, nullptr, e); },
       1},
      {"Count", [](const int *, int32_t *e) -> int64_t { return KyUtListCount(nullptr, e); }, 0},
      {"Find",
       [](const int *k, int32_t *e) -> int64_t { return KyUtListFind(k, nullptr, e) != nullptr; },
       0},
      {"Remove", [](const int *k, int32_t *e) -> int64_t { return KyUtListRemove(k, nullptr, e); },
       1},
      {"Clear", [](const int *, int32_t *e) -> int64_t { return KyUtListClear(nullptr, e); }, 1},
      {"Free", [](const int *, int32_t *e) -> int64_t { return KyUtListFree(nullptr, e); }, 1},
      {"Rewind",
       [](const int *, int32_t *e) -> int64_t {
         // Returns nothing, so the lambda supplies a fixed 0 and the error code is the real check
         // for this entry; Apply below works the same way.
         KyUtListRewind(nullptr, e);
         return 0;
       },
       0},
      {"Next",
       [](const int *, int32_t *e) -> int64_t { return KyUtListNext(nullptr, e) != nullptr; }, 0},
      {"Apply",
       [](const int *, int32_t *e) -> int64_t {
         KyUtListApply(nullptr, visit, 0, e);
         return 0;
       },
       0},
      {"TimeInIntervals",
       [](const int *, int32_t *e) -> int64_t { return KyUtTimeInIntervals(0.0, nullptr, e); }, 0},
  };
  for (const Case &c : cases) {
    // Fresh for each call, so an error left by one entry cannot pass for that of the next.
    int32_t error = 0;
    EXPECT_EQ(c.call(&key, &error), c.neutral) << c.name;
    EXPECT_EQ(error, KY_STANDIN_ERR_NULL_LIST) << c.name;
  }
}

TEST_F(ListTest, CreateRejectsUnknownKinds) {
  int32_t error = 0;
  // 2 is neither of the two list kinds used above. The result is null, so there is nothing to
  // free.
  EXPECT_EQ(KyUtListCreate(nullptr, nullptr, 2, &error), nullptr);
  EXPECT_EQ(error, KY_STANDIN_ERR_BAD_KIND);
}

}  // namespace
