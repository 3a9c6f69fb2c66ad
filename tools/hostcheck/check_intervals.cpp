// The interval services: containment with closed ends, the epoch shift
// through KyUtListApply, and the release of records from either allocator.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "probe_lists.h"

namespace hostcheck {

namespace {

struct Span {
  double start;
  double stop;
};

struct TimeCase {
  double time;
  bool inside;
};

// The epoch change handed to KyUtIntervalShiftEpoch, in whole seconds.
constexpr int32_t kEpochChange = 30;

// An interval list as the plug-in makes one, with the host's callbacks.
class IntervalList {
 public:
  explicit IntervalList(Probe &probe)
      : probe_(probe),
        list_(probe, probe.host.pointer<KyUtReleaseFn>(Service::KyUtIntervalFree),
              probe.host.pointer<KyUtCompareFn>(Service::KyUtIntervalCmp), KY_UT_LIST_INTERVALS) {}

  KyUtList get() const { return list_.get(); }

  // Adds a record made as the commands (KyUtMemAlloc) or the section readers
  // (KyUtMemAllocText) make it; null when it could not be made.
  IntervalItem *add(Span span, bool fromText) {
    if (list_.get() == nullptr) return nullptr;
    int32_t error = 0;
    void *block = fromText ? static_cast<void *>(KYHC_CALL(probe_.host, KyUtMemAllocText, 1,
                                                           sizeof(IntervalItem), &error))
                           : KYHC_CALL(probe_.host, KyUtMemAlloc, 1, sizeof(IntervalItem), &error);
    if (block == nullptr) return nullptr;
    auto *item = static_cast<IntervalItem *>(block);
    item->start = span.start;
    item->stop = span.stop;
    item->mode = KY_INTERVAL_MODE;
    item->extra = 0;
    probe_.add(item, list_.get());
    return item;
  }

 private:
  Probe &probe_;
  ScopedList list_;
};

template <std::size_t S, std::size_t T>
void checkContainment(Probe &probe, const char *name, const char *fix,
                      const std::array<Span, S> &spans, const std::array<TimeCase, T> &cases) {
  Check check(probe.report, name, fix);
  IntervalList list(probe);
  if (list.get() == nullptr) return check.fail("KyUtListCreate returned null");
  for (const Span &span : spans) {
    if (list.add(span, false) == nullptr) return check.fail("KyUtMemAlloc returned null");
  }
  for (const TimeCase &c : cases) {
    int32_t error = 0;
    const bool inside = KYHC_CALL(probe.host, KyUtTimeInIntervals, c.time, list.get(), &error) != 0;
    if (inside != c.inside) {
      return check.fail("time %g was %s", c.time, inside ? "inside" : "outside");
    }
  }
}

// Whether `item` moved from `span` by the epoch change: both ends by the
// same amount, of the change's size (the direction is the host's).
bool shiftedBy(const IntervalItem &item, const Span &span, int32_t change) {
  const double startMoved = item.start - span.start;
  return std::fabs(startMoved) == change && item.stop - span.stop == startMoved;
}

void checkShift(Probe &probe) {
  Check check(probe.report, "KyUtIntervalShiftEpoch through KyUtListApply shifts both ends",
              "make KyUtIntervalShiftEpoch move start and stop by the change");
  constexpr std::array<Span, 2> kSpans = {{{100, 200}, {-50, 50}}};
  IntervalList list(probe);
  std::array<IntervalItem *, kSpans.size()> items{};
  for (std::size_t i = 0; i < kSpans.size(); ++i) {
    items[i] = list.add(kSpans[i], i == 1);
    if (items[i] == nullptr) return check.fail("the interval list or a record could not be made");
  }
  int32_t error = 0;
  KYHC_CALL(probe.host, KyUtListApply, list.get(),
            probe.host.pointer<KyUtApplyFn>(Service::KyUtIntervalShiftEpoch), kEpochChange, &error);
  for (std::size_t i = 0; i < kSpans.size(); ++i) {
    if (!shiftedBy(*items[i], kSpans[i], kEpochChange)) {
      return check.fail("[%g, %g] became [%g, %g] for an epoch change of %d", kSpans[i].start,
                        kSpans[i].stop, items[i]->start, items[i]->stop, kEpochChange);
    }
  }
  // Called directly as well, so that its stack use is seen on 32-bit Windows.
  const Span before{items[0]->start, items[0]->stop};
  KYHC_CALL(probe.host, KyUtIntervalShiftEpoch, items[0], kEpochChange, &error);
  if (!shiftedBy(*items[0], before, kEpochChange)) {
    check.fail("called directly, [%g, %g] became [%g, %g]", before.start, before.stop,
               items[0]->start, items[0]->stop);
  }
}

void checkRelease(Probe &probe) {
  // A host that cannot release one kind of block stops the probe here.
  Check check(probe.report,
              "KyUtIntervalFree releases records of either allocator, directly and from a list",
              "make KyUtIntervalFree release blocks of both allocators");
  {
    IntervalList list(probe);
    if (list.add({1, 2}, false) == nullptr || list.add({3, 4}, true) == nullptr) {
      return check.fail("the interval list or a record could not be made");
    }
  }
  int32_t error = 0;
  void *record = KYHC_CALL(probe.host, KyUtMemAlloc, 1, sizeof(IntervalItem), &error);
  void *text = KYHC_CALL(probe.host, KyUtMemAllocText, 1, sizeof(IntervalItem), &error);
  if (record == nullptr || text == nullptr) {
    KYHC_CALL(probe.host, KyUtMemFree, record, &error);
    KYHC_CALL(probe.host, KyUtMemFree, text, &error);
    return check.fail("a record could not be made");
  }
  const IntervalItem item{1, 2, KY_INTERVAL_MODE, 0};
  std::memcpy(record, &item, sizeof item);
  std::memcpy(text, &item, sizeof item);
  // The plug-in relies on nothing of the compare; it is called here only so
  // that its stack use is seen on 32-bit Windows.
  KYHC_CALL(probe.host, KyUtIntervalCmp, record, text);
  KYHC_CALL(probe.host, KyUtIntervalFree, record, &error);
  KYHC_CALL(probe.host, KyUtIntervalFree, text, &error);
}

}  // namespace

void checkIntervals(Probe &probe) {
  checkContainment(
      probe, "KyUtTimeInIntervals with closed ends",
      "make KyUtTimeInIntervals count both ends as inside", std::array<Span, 1>{{{10, 20}}},
      std::array<TimeCase, 5>{{{10, true}, {15, true}, {20, true}, {9.5, false}, {20.5, false}}});
  checkContainment(probe, "KyUtTimeInIntervals on an empty list",
                   "make KyUtTimeInIntervals answer 0 for an empty list", std::array<Span, 0>{},
                   std::array<TimeCase, 2>{{{0, false}, {15, false}}});
  checkContainment(probe, "KyUtTimeInIntervals with overlapping intervals",
                   "make KyUtTimeInIntervals test every interval of the list",
                   std::array<Span, 3>{{{0, 10}, {5, 15}, {30, 40}}},
                   std::array<TimeCase, 8>{{{7, true},
                                            {12, true},
                                            {0, true},
                                            {15, true},
                                            {35, true},
                                            {16, false},
                                            {29.5, false},
                                            {-1, false}}});
  checkShift(probe);
  checkRelease(probe);
}

}  // namespace hostcheck
