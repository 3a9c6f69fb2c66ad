/*
 * Gives the checks their callbacks for host lists and a few ways to create, walk and count those
 * lists. The callbacks keep their counts in the Element itself, except for compares, which share
 * one counter for the whole process, so the share of one step is the difference between two
 * compareCalls results. ScopedList pairs each successful create with a free.
 */
#include "probe_lists.h"

#include <algorithm>
#include <cstring>

namespace hostcheck {

namespace {

uint32_t compareCount = 0;

int32_t numberAt(const void *record) {
  int32_t number = 0;
  std::memcpy(&number, record, sizeof number);  // Key and Element both begin with it
  return number;
}

}  // namespace

void KY_CALL releaseElement(void *element, int32_t *) {
  if (element != nullptr) ++static_cast<Element *>(element)->releases;
}

int32_t KY_CALL compareElement(const void *left, const void *right) {
  ++compareCount;
  // A null on one side gives 1 whichever side it is; two nulls are equal.
  if (left == nullptr || right == nullptr) return left == right ? 0 : 1;
  const int32_t a = numberAt(left);
  const int32_t b = numberAt(right);
  // Compared, not subtracted: a difference such as INT32_MIN - 1 would overflow.
  return a == b ? 0 : (a < b ? -1 : 1);
}

void KY_CALL visitElement(void *element, int32_t argument, int32_t *) {
  if (element == nullptr) return;
  auto *e = static_cast<Element *>(element);
  ++e->visits;
  e->lastArgument = argument;
}

uint32_t compareCalls() {
  return compareCount;
}

ScopedList::ScopedList(Probe &probe, KyUtReleaseFn release, KyUtCompareFn compare, int32_t kind)
    : probe_(probe) {
  int32_t error = 0;
  list_ = KYHC_CALL(probe.host, KyUtListCreate, release, compare, kind, &error);
}

ScopedList::~ScopedList() {
  if (list_ == nullptr) return;
  int32_t error = 0;
  KYHC_CALL(probe_.host, KyUtListFree, list_, &error);
}

Walk walkList(Probe &probe, KyUtList list, std::size_t limit) {
  Walk walk;
  int32_t error = 0;
  KYHC_CALL(probe.host, KyUtListRewind, list, &error);
  // With three elements and a limit of 3 the loop stops before it meets the null, and the extra
  // call below finds it. An element from that call is not kept.
  while (walk.seen.size() < limit) {
    void *element = KYHC_CALL(probe.host, KyUtListNext, list, &error);
    if (element == nullptr) {
      walk.ended = true;
      return walk;
    }
    walk.seen.push_back(element);
  }
  // At the limit: the walk ends when next now gives null.
  walk.ended = KYHC_CALL(probe.host, KyUtListNext, list, &error) == nullptr;
  return walk;
}

std::size_t occurrences(const std::vector<void *> &seen, const void *element) {
  return static_cast<std::size_t>(std::count(seen.begin(), seen.end(), element));
}

int32_t countOf(Probe &probe, KyUtList list) {
  int32_t error = 0;
  return KYHC_CALL(probe.host, KyUtListCount, list, &error);
}

}  // namespace hostcheck
