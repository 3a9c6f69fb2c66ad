// The interval services: containment, order, epoch shift and release.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "kystandin.h"
#include "note_dump.h"

namespace {

class IntervalsTest : public kygx::test::LeakCheckedTest {
 protected:
  void TearDown() override {
    int32_t error = 0;
    // The list goes first, taking its intervals with it through KyUtIntervalFree, so that they are
    // released by the time the base class finishes.
    KyUtListFree(list_, &error);
    LeakCheckedTest::TearDown();
  }

  // An interval list as the plug-in builds one, holding the given pairs.
  void make(std::initializer_list<std::pair<double, double>> pairs) {
    // Call this once per test: a second call would overwrite list_, and TearDown could no longer
    // free the first list.
    int32_t error = 0;
    list_ = KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
    for (const auto &[start, stop] : pairs) {
      // Allocated through the service and not with new, because the list hands each interval to
      // KyUtIntervalFree when it is released.
      auto *item = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
      *item = IntervalItem{start, stop, KY_INTERVAL_MODE, 0};
      KyUtListAdd(item, list_, &error);
    }
    ASSERT_EQ(error, 0);
  }

  bool contains(double time) {
    int32_t error = 0;
    const int32_t in = KyUtTimeInIntervals(time, list_, &error);
    EXPECT_EQ(error, 0);
    return in != 0;
  }

  KyUtList list_ = nullptr;
};

TEST_F(IntervalsTest, ContainmentIsClosedAtBothEnds) {
  // {30, 30} holds the single instant 30. {50, 40} is reversed and holds nothing, not even its own
  // ends, which is why 40, 45 and 50 are all outside.
  make({{10, 20}, {30, 30}, {50, 40}});
  const std::pair<double, bool> cases[] = {
      {9.999, false}, {10, true},    {15, true},  {20, true},  {20.001, false},
      {30, true},     {29.9, false}, {45, false}, {50, false}, {40, false},
  };
  for (const auto &[time, in] : cases) EXPECT_EQ(contains(time), in) << time;
}

TEST_F(IntervalsTest, AnEmptyListContainsNothing) {
  make({});
  EXPECT_FALSE(contains(0));
}

TEST_F(IntervalsTest, ShiftEpochMovesIntervalsAgainstTheChange) {
  make({{100, 200}, {-5, 5}});
  int32_t error = 0;
  // The shift is subtracted from both ends, and shifts add up: 100 goes to 40 and then to 50, -5
  // goes to -65 and then to -55.
  KyUtListApply(list_, KyUtIntervalShiftEpoch, 60, &error);
  KyUtListApply(list_, KyUtIntervalShiftEpoch, -10, &error);
  EXPECT_EQ(error, 0);
  KyUtListRewind(list_, &error);
  auto *first = static_cast<IntervalItem *>(KyUtListNext(list_, &error));
  auto *second = static_cast<IntervalItem *>(KyUtListNext(list_, &error));
  EXPECT_EQ(first->start, 50);
  EXPECT_EQ(first->stop, 150);
  EXPECT_EQ(second->start, -55);
  EXPECT_EQ(second->stop, -45);
  EXPECT_EQ(first->mode, KY_INTERVAL_MODE);

  // Called directly, without a list, to reach the null element case: it reports an error and does
  // not touch the element.
  KyUtIntervalShiftEpoch(nullptr, 1, &error);
  EXPECT_EQ(error, KY_STANDIN_ERR_NULL_ARGUMENT);
}

TEST_F(IntervalsTest, CompareOrdersByStartThenStop) {
  const IntervalItem a{1, 5, 3, 0}, b{1, 6, 3, 0}, c{2, 0, 3, 0}, a2{1, 5, 3, 0};
  EXPECT_EQ(KyUtIntervalCmp(&a, &a2), 0);
  EXPECT_EQ(KyUtIntervalCmp(&a, &b), -1);
  EXPECT_EQ(KyUtIntervalCmp(&b, &a), 1);
  // The start decides before the stop is looked at: b starts at 1 and c at 2, so b comes first
  // although its stop, 6, is greater than 0.
  EXPECT_EQ(KyUtIntervalCmp(&b, &c), -1);
  EXPECT_EQ(KyUtIntervalCmp(&c, &a), 1);
}

TEST_F(IntervalsTest, IntervalFreeReleasesBlocksOfEitherAllocator) {
  make({});
  int32_t error = 0;
  // An interval placed in a block from the text allocator. KyUtIntervalFree has to release it just
  // as it does the KyUtMemAlloc blocks that make() adds.
  auto *text = reinterpret_cast<IntervalItem *>(KyUtMemAllocText(1, sizeof(IntervalItem), &error));
  *text = IntervalItem{1, 2, KY_INTERVAL_MODE, 0};
  KyUtListAdd(text, list_, &error);
  // A separate object with the same ends is enough as a key, since the list finds its element
  // through KyUtIntervalCmp and not by address.
  const IntervalItem key{1, 2, 0, 0};
  EXPECT_EQ(KyUtListRemove(&key, list_, &error), 0);  // releases through KyUtIntervalFree
  EXPECT_EQ(error, 0);
  EXPECT_EQ(KyUtListCount(list_, &error), 0);
}

}  // namespace
