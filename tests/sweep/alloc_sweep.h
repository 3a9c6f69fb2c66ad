// The allocation-failure sweep: an operation run once clean to count the
// stand-in's allocation attempts it makes, then once for each attempt with
// that one failing (KY_STANDIN_FAIL_ONCE) and with it and every later one
// failing (KY_STANDIN_FAIL_FROM_THEN).
#ifndef KYGX_TESTS_SWEEP_ALLOC_SWEEP_H
#define KYGX_TESTS_SWEEP_ALLOC_SWEEP_H

#include <cstdint>
#include <functional>
#include <string>

#include "kystandin.h"
#include "note_item.h"

namespace kygx::test {

// One run of a swept operation: the body sets up, calls arm() right before
// the operation and disarm() right after it, then checks the outcome.
class SweepRun {
 public:
  SweepRun(uint32_t failingAttempt, KyStandinFailMode mode)
      : failingAttempt_(failingAttempt), mode_(mode) {}

  void arm();
  void disarm();

  // Whether this run makes an attempt fail (the clean run does not).
  bool failing() const { return failingAttempt_ != 0; }
  // The attempts made between arm() and disarm().
  uint64_t attempts() const { return attempts_; }
  uint32_t failingAttempt() const { return failingAttempt_; }
  KyStandinFailMode mode() const { return mode_; }

 private:
  uint32_t failingAttempt_;
  KyStandinFailMode mode_;
  uint64_t armedAt_ = 0;
  uint64_t attempts_ = 0;
};

// Runs `body` clean, then with each of its attempts failing in both modes;
// all of that twice, the second time with KyUtListAdd returning nonzero after
// each successful add, which must change nothing. After every run the stand-in's live blocks must
// be back where they were, no KyUtMemForget may have missed its release, and a failing run must
// have reached its failing attempt. Returns the number of attempts swept.
uint64_t sweepAllocations(const std::function<void(SweepRun &)> &body);

// Walks `list` (dumpNotes and KyGxNoteRetrieve, whose text it releases) and
// destroys it; returns the dump.
std::string readAndFree(NoteList list);

}  // namespace kygx::test

#endif  // KYGX_TESTS_SWEEP_ALLOC_SWEEP_H
