// The stand-in's list record behind a KyUtList handle.
#ifndef KYGX_STANDIN_UTIL_LIST_REC_H
#define KYGX_STANDIN_UTIL_LIST_REC_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "interval_index.h"
#include "ky_host.h"

// Elements in the order of addition (both kinds walk that way); `cursor` is
// the index of the element the next KyUtListNext returns. `timeIndex` serves
// KyUtTimeInIntervals; every service that changes `elements` or hands one of
// them out calls its invalidate().
struct KyUtListRec {
  KyUtReleaseFn release = nullptr;  // null: elements are never released
  KyUtCompareFn compare = nullptr;  // null: find by pointer identity
  int32_t kind = 0;
  std::vector<void *> elements;
  std::size_t cursor = 0;
  kystandin::util::IntervalIndex timeIndex;
};

namespace kystandin::util {

// True when `key` matches `element` by the list's compare callback (called
// as compare(key, element)), or by identity when the list has none.
inline bool matches(const KyUtListRec &list, const void *key, const void *element) {
  return list.compare != nullptr ? list.compare(key, element) == 0 : key == element;
}

// Releases each of `taken` (already out of any list) through `release`.
inline void releaseAll(KyUtReleaseFn release, const std::vector<void *> &taken, int32_t *error) {
  if (release == nullptr) return;
  for (void *element : taken) release(element, error);
}

}  // namespace kystandin::util

#endif  // KYGX_STANDIN_UTIL_LIST_REC_H
