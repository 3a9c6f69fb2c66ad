// The containment index of a list's intervals, which makes
// KyUtTimeInIntervals logarithmic on long lists.
#ifndef KYGX_STANDIN_UTIL_INTERVAL_INDEX_H
#define KYGX_STANDIN_UTIL_INTERVAL_INDEX_H

#include <cstddef>
#include <vector>

#include "ky_host.h"

namespace kystandin::util {

// True when one of `elements` (IntervalItem pointers; null ones are passed
// over) contains `time`: a scan in the order of addition. Inline: short lists
// take this path on every query.
inline bool scanContains(const std::vector<void *> &elements, double time) noexcept {
  for (const void *element : elements) {
    const auto *item = static_cast<const IntervalItem *>(element);
    if (item != nullptr && item->start <= time && time <= item->stop) return true;
  }
  return false;
}

// The starts of a list's intervals in ascending order, with the largest stop
// among each prefix: some interval contains t exactly when the largest stop
// among the intervals that start at or before t reaches t. A lookup is one
// binary search. The index is built on the second query after a change, so
// a list that changes between queries is only ever scanned, and it is
// dropped by every service that changes the list or hands out an element
// the caller may change (add, remove, clear, next, find, apply). It keeps no
// order of its own that a walk could see.
//
// Restriction: the index holds copies of the ends. An interval changed in
// place after the index was built, through a pointer kept from an earlier
// add, next or find, is not seen until a service that drops the index runs
// on the list. Seeing such a change would mean reading every element on
// every query, which is the scan the index replaces.
class IntervalIndex {
 public:
  // Lists shorter than this are always scanned: the scan is as fast.
  static constexpr std::size_t kMinElements = 32;

  // Forgets the index; queries scan until it is built again.
  void invalidate() noexcept {
    built_ = false;
    queried_ = false;
  }

  // The answer of scanContains(elements, time), from the index when there is
  // one. A build that runs out of memory leaves the list to be scanned.
  bool contains(const std::vector<void *> &elements, double time) noexcept {
    if (elements.size() < kMinElements) return scanContains(elements, time);
    return containsInLong(elements, time);
  }

 private:
  bool containsInLong(const std::vector<void *> &elements, double time) noexcept;
  bool build(const std::vector<void *> &elements) noexcept;

  bool built_ = false;
  bool queried_ = false;          // a query has run since the last change
  std::vector<double> starts_;    // ascending
  std::vector<double> maxStops_;  // maxStops_[i]: the largest stop of starts_[0..i]
};

}  // namespace kystandin::util

#endif  // KYGX_STANDIN_UTIL_INTERVAL_INDEX_H
