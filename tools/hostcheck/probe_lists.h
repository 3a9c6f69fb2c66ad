// The probe's own list elements and callbacks, and a few list helpers shared
// by the checks.
#ifndef KYGX_HOSTCHECK_PROBE_LISTS_H
#define KYGX_HOSTCHECK_PROBE_LISTS_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "probe.h"

namespace hostcheck {

// An element of the probe's lists. The release, compare and applied
// functions below count what the host does with it.
struct Element {
  int32_t number = 0;  // first, as the key's number: the compare reads both alike
  int32_t releases = 0;
  int32_t visits = 0;
  int32_t lastArgument = 0;
};

// A key for lookups: a separate record, so a find by identity finds nothing.
struct Key {
  int32_t number = 0;
};

// Release callback: counts the release. Compare callback: compares the
// numbers of (key or element, element) and counts the call. Applied
// function: counts the visit and keeps the argument.
void KY_CALL releaseElement(void *element, int32_t *error);
int32_t KY_CALL compareElement(const void *left, const void *right);
void KY_CALL visitElement(void *element, int32_t argument, int32_t *error);

// Calls of compareElement since the process started.
uint32_t compareCalls();

// A list that is destroyed (KyUtListFree) when it goes out of scope; null
// when creation failed. Its destruction releases the elements
// it holds, so it is declared after them.
class ScopedList {
 public:
  ScopedList(Probe &probe, KyUtReleaseFn release, KyUtCompareFn compare, int32_t kind);
  ~ScopedList();
  ScopedList(const ScopedList &) = delete;
  ScopedList &operator=(const ScopedList &) = delete;

  KyUtList get() const { return list_; }

 private:
  Probe &probe_;
  KyUtList list_ = nullptr;
};

// A walk: rewind, then next until null, at most `limit` elements (a list
// whose next never gives null stops there, with `ended` false).
struct Walk {
  std::vector<void *> seen;
  bool ended = false;
};
Walk walkList(Probe &probe, KyUtList list, std::size_t limit);

// How many times `element` occurs in `seen`.
std::size_t occurrences(const std::vector<void *> &seen, const void *element);

// The list's count through KyUtListCount.
int32_t countOf(Probe &probe, KyUtList list);

}  // namespace hostcheck

#endif  // KYGX_HOSTCHECK_PROBE_LISTS_H
