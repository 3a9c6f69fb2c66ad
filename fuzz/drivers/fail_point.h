// An allocation failure armed in the stand-in host at a chosen attempt, and
// whether it struck within a stretch of attempts.
#ifndef KYGX_FUZZ_DRIVERS_FAIL_POINT_H
#define KYGX_FUZZ_DRIVERS_FAIL_POINT_H

#include <cstdint>

#include "kystandin.h"

namespace kygx::fuzz {

class FailPoint {
 public:
  // Arms the failure of the nth attempt from now (none for n = 0) in `mode`.
  void arm(uint32_t n, KyStandinFailMode mode) {
    n_ = n;
    mode_ = mode;
    armedAt_ = KyStandinAllocAttempts();
    KyStandinFailAlloc(n, mode);
  }
  static void disarm() { KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE); }

  // Whether an armed attempt failed after the attempt count `before` up to
  // the count now.
  bool struckSince(uint64_t before) const {
    if (n_ == 0) return false;
    const uint64_t failing = armedAt_ + n_;  // the count once the failing attempt is taken
    const uint64_t now = KyStandinAllocAttempts();
    if (now <= before) return false;
    if (mode_ == KY_STANDIN_FAIL_ONCE) return before < failing && failing <= now;
    return now >= failing;
  }

 private:
  uint32_t n_ = 0;
  KyStandinFailMode mode_ = KY_STANDIN_FAIL_ONCE;
  uint64_t armedAt_ = 0;
};

}  // namespace kygx::fuzz

#endif  // KYGX_FUZZ_DRIVERS_FAIL_POINT_H
