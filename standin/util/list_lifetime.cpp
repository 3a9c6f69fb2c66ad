// Lists: creation, addition, count, clear and free.
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "kystandin.h"
#include "list_rec.h"
#include "standin_error.h"

using kystandin::setError;

namespace {

// What KyUtListAdd returns after a successful add (KyStandinSetListAddResult).
int32_t addResultOnSuccess = 0;

}  // namespace

// The value is shared by every list and stays until the next call. It changes only what a
// successful add returns; the element is stored whatever the value is.
void KY_CALL KyStandinSetListAddResult(int32_t result) {
  addResultOnSuccess = result;
}

KyUtList KY_CALL KyUtListCreate(KyUtReleaseFn release, KyUtCompareFn compare, int32_t kind,
                                int32_t *error) {
  // The kind is checked before KyStandinTakeAttempt, so a call with a bad kind uses up no
  // allocation attempt.
  if (kind != KY_UT_LIST_ORDERED && kind != KY_UT_LIST_INTERVALS) {
    setError(error, KY_STANDIN_ERR_BAD_KIND);
    return nullptr;
  }
  if (KyStandinTakeAttempt() != 0) {
    setError(error, KY_STANDIN_ERR_NO_MEMORY);
    return nullptr;
  }
  auto *list = new (std::nothrow) KyUtListRec;
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NO_MEMORY);
    return nullptr;
  }
  list->release = release;
  list->compare = compare;
  list->kind = kind;
  // Only a list that was really made is counted; KyUtListFree takes the one off again.
  KyStandinCountList(1);
  return list;
}

int32_t KY_CALL KyUtListAdd(void *element, KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return 1;
  }
  if (list->elements.size() >= static_cast<std::size_t>(INT32_MAX)) {
    setError(error, KY_STANDIN_ERR_LIST_FULL);
    return 1;
  }
  list->timeIndex.invalidate();
  try {
    list->elements.push_back(element);
  } catch (const std::bad_alloc &) {
    // A push_back that throws here leaves the vector as it was, so the list keeps its earlier
    // elements and does not hold the new one. Catching it also keeps the exception from leaving
    // through the C-style interface.
    setError(error, KY_STANDIN_ERR_NO_MEMORY);
    return 1;
  }
  return addResultOnSuccess;
}

int32_t KY_CALL KyUtListCount(KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return 0;
  }
  return static_cast<int32_t>(list->elements.size());  // KyUtListAdd keeps it <= INT32_MAX
}

namespace {

// Takes every element out first, so that the list is empty and consistent
// while the release callback runs, then releases them in order.
void releaseEvery(KyUtList list, int32_t *error) {
  std::vector<void *> taken;
  taken.swap(list->elements);
  // The cursor was an index into the elements just swapped out, so it goes back to the start
  // before any callback can walk the list.
  list->cursor = 0;
  list->timeIndex.invalidate();
  kystandin::util::releaseAll(list->release, taken, error);
}

}  // namespace

int32_t KY_CALL KyUtListClear(KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return 1;
  }
  releaseEvery(list, error);
  return 0;
}

int32_t KY_CALL KyUtListFree(KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return 1;
  }
  // The record must outlive this call, because a release callback may still use the list's handle;
  // it is deleted only afterwards.
  releaseEvery(list, error);
  delete list;
  KyStandinCountList(-1);
  return 0;
}
