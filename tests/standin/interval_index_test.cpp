// The containment index behind KyUtTimeInIntervals: its answers equal a
// linear scan's, on its own and through the list services after each change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "interval_index.h"
#include "kystandin.h"
#include "note_dump.h"

namespace {

using kystandin::util::IntervalIndex;
using kystandin::util::scanContains;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Probe times for intervals: every end, the doubles just beside it, the
// infinities, NaN and times between and outside.
std::vector<double> probesFor(const std::vector<std::pair<double, double>> &spans) {
  std::vector<double> probes = {-kInf, kInf, kNaN, 0.0, -0.0, -1e300, 1e300};
  for (const auto &[start, stop] : spans) {
    for (const double end : {start, stop}) {
      probes.push_back(end);
      probes.push_back(std::nextafter(end, -kInf));
      probes.push_back(std::nextafter(end, kInf));
    }
    probes.push_back(start / 2 + stop / 2);
  }
  return probes;
}

// Intervals of every shape: ordinary, single instants, reversed (empty),
// duplicated, unbounded and with NaN ends, in no order. Many probe times lie
// outside all of them, so that a wrong answer shows.
std::vector<IntervalItem> mixedIntervals(std::size_t count, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> at(-1000.0, 1000.0);
  std::uniform_real_distribution<double> length(0.0, 50.0);
  std::vector<IntervalItem> items;
  for (std::size_t i = 0; i < count; ++i) {
    const double start = at(random);
    IntervalItem item{start, start + length(random), KY_INTERVAL_MODE, 0};
    switch (i % 11) {
      case 3:
        item.stop = item.start;
        break;
      case 5:
        std::swap(item.start, item.stop);
        break;
      case 7:
        item = items.empty() ? item : items.back();
        break;
      case 8:  // unbounded on one side, beyond the times of the others
        item = i % 2 == 0 ? IntervalItem{-kInf, -2000.0 - static_cast<double>(i), 3, 0}
                          : IntervalItem{2000.0 + static_cast<double>(i), kInf, 3, 0};
        break;
      case 10:
        (i % 2 == 0 ? item.start : item.stop) = kNaN;
        break;
      default:
        break;
    }
    items.push_back(item);
  }
  return items;
}

TEST(IntervalIndex, AnswersAsTheScanDoes) {
  for (const std::size_t count :
       {std::size_t{1}, IntervalIndex::kMinElements, IntervalIndex::kMinElements + 1,
        std::size_t{100}, std::size_t{1000}}) {
    std::vector<IntervalItem> items = mixedIntervals(count, static_cast<uint32_t>(count));
    std::vector<void *> elements;
    std::vector<std::pair<double, double>> spans;
    for (IntervalItem &item : items) {
      elements.push_back(&item);
      spans.emplace_back(item.start, item.stop);
    }
    elements.insert(elements.begin() + static_cast<std::ptrdiff_t>(count / 2), nullptr);
    IntervalIndex index;
    for (const double time : probesFor(spans)) {
      EXPECT_EQ(index.contains(elements, time), scanContains(elements, time))
          << count << " intervals, time " << time;
    }
  }
}

// An interval list of kind 4 made and changed through the services, beside
// a model of what it holds in the order of addition. The checks never walk
// the list, since a walk itself drops the index.
class IntervalIndexListTest : public kygx::test::LeakCheckedTest {
 protected:
  using Span = std::pair<double, double>;

  void SetUp() override {
    LeakCheckedTest::SetUp();
    int32_t error = 0;
    list_ = KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
    ASSERT_NE(list_, nullptr);
  }
  void TearDown() override {
    int32_t error = 0;
    KyUtListFree(list_, &error);
    LeakCheckedTest::TearDown();
  }

  void add(const IntervalItem &value) {
    int32_t error = 0;
    auto *item = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
    ASSERT_NE(item, nullptr);
    *item = value;
    ASSERT_EQ(KyUtListAdd(item, list_, &error), 0);
    model_.emplace_back(value.start, value.stop);
  }

  // Spans as text, so that NaN ends compare equal.
  static std::string render(const std::vector<Span> &spans) {
    std::ostringstream text;
    for (const auto &[start, stop] : spans) text << start << ".." << stop << ",";
    return text.str();
  }

  // The list's intervals in walk order.
  std::vector<Span> walk() {
    int32_t error = 0;
    std::vector<Span> spans;
    KyUtListRewind(list_, &error);
    while (const auto *item = static_cast<const IntervalItem *>(KyUtListNext(list_, &error))) {
      spans.emplace_back(item->start, item->stop);
    }
    return spans;
  }

  // Queries at the probes of every interval the list has held and compares
  // each answer with a scan of the model; the queries repeat, so the index
  // answers most of them.
  void expectAnswersMatchModel(const char *after) {
    seen_.insert(seen_.end(), model_.begin(), model_.end());
    for (int round = 0; round < 2; ++round) {
      for (const double time : probesFor(seen_)) {
        bool in = false;
        for (const auto &[start, stop] : model_) in = in || (start <= time && time <= stop);
        int32_t error = 0;
        EXPECT_EQ(KyUtTimeInIntervals(time, list_, &error) != 0, in)
            << "after " << after << ", time " << time;
      }
    }
  }

  KyUtList list_ = nullptr;
  std::vector<Span> model_;  // what the list holds, in the order of addition
  std::vector<Span> seen_;   // every interval it has held
};

TEST_F(IntervalIndexListTest, AnswersFollowEveryChange) {
  for (const IntervalItem &item : mixedIntervals(64, 7)) add(item);
  expectAnswersMatchModel("adding 64");

  add({1500.0, 1501.0, KY_INTERVAL_MODE, 0});  // beside every other interval
  expectAnswersMatchModel("adding one more");

  int32_t error = 0;
  const IntervalItem key{1500.0, 1501.0, KY_INTERVAL_MODE, 0};
  ASSERT_EQ(KyUtListRemove(&key, list_, &error), 0);
  model_.pop_back();
  expectAnswersMatchModel("removing it");

  KyUtListApply(list_, KyUtIntervalShiftEpoch, 300, &error);
  for (auto &[start, stop] : model_) {
    start -= 300;
    stop -= 300;
  }
  expectAnswersMatchModel("an epoch shift");

  KyUtListRewind(list_, &error);
  auto *first = static_cast<IntervalItem *>(KyUtListNext(list_, &error));
  ASSERT_NE(first, nullptr);
  first->start = 1600.0;
  first->stop = 1650.0;
  model_.front() = {1600.0, 1650.0};
  expectAnswersMatchModel("changing an element the walk handed out");

  const IntervalItem found = *first;
  auto *again = static_cast<IntervalItem *>(KyUtListFind(&found, list_, &error));
  ASSERT_EQ(again, first);
  again->stop = 1690.0;
  model_.front().second = 1690.0;
  expectAnswersMatchModel("changing an element the find handed out");

  KyUtListClear(list_, &error);
  model_.clear();
  expectAnswersMatchModel("clearing");
  for (const IntervalItem &item : mixedIntervals(40, 11)) add(item);
  expectAnswersMatchModel("refilling");
  EXPECT_EQ(render(walk()), render(model_));
}

// The stand-in's documented restriction: a change in place made after the
// index was built, through a pointer kept from earlier, is not seen until a
// service drops the index; fetching the element again before changing it
// makes the change seen at once.
TEST_F(IntervalIndexListTest, InPlaceChangeAfterTheBuildIsSeenOnceAServiceDropsTheIndex) {
  for (int i = 0; i < 40; ++i) {
    const double start = static_cast<double>(i) * 10.0;
    add({start, start + 5.0, KY_INTERVAL_MODE, 0});
  }
  int32_t error = 0;
  KyUtListRewind(list_, &error);
  auto *first = static_cast<IntervalItem *>(KyUtListNext(list_, &error));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(KyUtTimeInIntervals(5000.0, list_, &error), 0);  // a scan
  EXPECT_EQ(KyUtTimeInIntervals(5000.0, list_, &error), 0);  // builds the index

  first->stop = 6000.0;
  EXPECT_EQ(KyUtTimeInIntervals(5000.0, list_, &error), 0) << "the index's copy of the ends";

  EXPECT_EQ(KyUtListFind(first, list_, &error), first);  // drops the index
  for (int query = 0; query < 3; ++query) {
    EXPECT_EQ(KyUtTimeInIntervals(5000.0, list_, &error), 1) << "query " << query;
  }
  EXPECT_EQ(error, 0);
}

TEST_F(IntervalIndexListTest, WalkKeepsTheOrderOfAddition) {
  std::vector<std::pair<double, double>> added;
  for (int i = 0; i < 50; ++i) {
    const double start = static_cast<double>((i * 37) % 50) * 10.0;
    add({start, start + 5.0, KY_INTERVAL_MODE, 0});
    added.emplace_back(start, start + 5.0);
  }
  int32_t error = 0;
  for (int i = 0; i < 3; ++i) KyUtTimeInIntervals(12.0, list_, &error);  // builds the index
  EXPECT_EQ(walk(), added);
}

}  // namespace
