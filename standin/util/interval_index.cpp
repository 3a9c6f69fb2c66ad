/*
 * Tells whether a time lies in some interval of a long list, by scanning at first and by binary
 * search once a second query comes without an invalidation between. The build sorts copies of the
 * ends by start and keeps a running maximum of the stops, which the lookup compares with the time.
 */
#include "interval_index.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace kystandin::util {

bool IntervalIndex::containsInLong(const std::vector<void *> &elements, double time) noexcept {
  if (!built_) {
    const bool second = queried_;
    queried_ = true;
    // After a failed build built_ stays false and queried_ true, so the next query tries to build
    // again.
    if (!second || !build(elements)) return scanContains(elements, time);
  }
  // NaN is in no interval; upper_bound needs a time that compares.
  if (std::isnan(time)) return false;
  // With intervals 1 to 9 and 2 to 3, maxStops_ is 9, 9; time 5 lands past both starts and finds
  // 9, though the nearer interval ends at 3.
  const auto past = std::upper_bound(starts_.begin(), starts_.end(), time);
  if (past == starts_.begin()) return false;
  return maxStops_[static_cast<std::size_t>(past - starts_.begin()) - 1] >= time;
}

bool IntervalIndex::build(const std::vector<void *> &elements) noexcept {
  try {
    std::vector<std::pair<double, double>> spans;
    spans.reserve(elements.size());
    for (const void *element : elements) {
      const auto *item = static_cast<const IntervalItem *>(element);
      // An interval with a NaN end contains no time, and NaN would break the order.
      if (item == nullptr || std::isnan(item->start) || std::isnan(item->stop)) continue;
      spans.emplace_back(item->start, item->stop);
    }
    std::sort(spans.begin(), spans.end());
    starts_.resize(spans.size());
    maxStops_.resize(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
      starts_[i] = spans[i].first;
      maxStops_[i] = i == 0 ? spans[i].second : std::max(maxStops_[i - 1], spans[i].second);
    }
  } catch (const std::bad_alloc &) {
    // starts_ may already have been resized when maxStops_ fails, so both are emptied.
    starts_.clear();
    maxStops_.clear();
    return false;
  }
  built_ = true;
  return true;
}

}  // namespace kystandin::util
