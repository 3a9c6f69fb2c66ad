// The interval services: release, order, epoch shift and containment.
#include <cstddef>
#include <cstdint>

#include "kystandin.h"
#include "list_rec.h"
#include "standin_error.h"

using kystandin::setError;

void KY_CALL KyUtIntervalFree(void *interval, int32_t *error) {
  KyUtMemFree(interval, error);
}

int32_t KY_CALL KyUtIntervalCmp(const void *left, const void *right) {
  if (left == nullptr || right == nullptr) {  // null orders first
    return left == right ? 0 : (left == nullptr ? -1 : 1);
  }
  const auto *a = static_cast<const IntervalItem *>(left);
  const auto *b = static_cast<const IntervalItem *>(right);
  if (a->start != b->start) return a->start < b->start ? -1 : 1;
  if (a->stop != b->stop) return a->stop < b->stop ? -1 : 1;
  return 0;
}

void KY_CALL KyUtIntervalShiftEpoch(void *interval, int32_t epochChange, int32_t *error) {
  if (interval == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_ARGUMENT);
    return;
  }
  auto *item = static_cast<IntervalItem *>(interval);
  item->start -= epochChange;
  item->stop -= epochChange;
}

int32_t KY_CALL KyUtTimeInIntervals(double time, KyUtList intervals, int32_t *error) {
  if (intervals == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return 0;
  }
  // Leaves the list's cursor alone, so it may run inside a walk; logarithmic
  // on a long list that has not changed since the previous query.
  return intervals->timeIndex.contains(intervals->elements, time) ? 1 : 0;
}
