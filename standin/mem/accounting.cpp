// Live-block accounting and fault injection of the stand-in memory service.
// The host runs every service on one thread, so plain statics suffice.
#include "accounting.h"

#include <cstddef>
#include <cstdint>

#include "kystandin.h"

namespace {

std::size_t liveBlocks = 0;
uint64_t attempts = 0;

// Fault injection: `countdown` attempts from now the next one fails; 0 is off.
uint32_t countdown = 0;
KyStandinFailMode failMode = KY_STANDIN_FAIL_ONCE;
bool failingFromThen = false;  // FROM_THEN has fired: every attempt fails

}  // namespace

namespace kystandin::mem {

void adjustLiveBlocks(int delta) {
  if (delta > 0) {
    liveBlocks += static_cast<std::size_t>(delta);
  } else if (liveBlocks > 0) {
    liveBlocks -= static_cast<std::size_t>(-delta);
  }
}

}  // namespace kystandin::mem

size_t KY_CALL KyStandinLiveBlocks(void) {
  return liveBlocks;
}

uint64_t KY_CALL KyStandinAllocAttempts(void) {
  return attempts;
}

void KY_CALL KyStandinFailAlloc(uint32_t n, KyStandinFailMode mode) {
  countdown = n;
  failMode = mode;
  failingFromThen = false;
}

int32_t KY_CALL KyStandinTakeAttempt(void) {
  ++attempts;
  if (failingFromThen) return 1;
  if (countdown == 0) return 0;
  --countdown;
  if (countdown != 0) return 0;
  if (failMode == KY_STANDIN_FAIL_FROM_THEN) failingFromThen = true;
  return 1;
}

void KY_CALL KyStandinCountList(int32_t delta) {
  if (delta != 0) kystandin::mem::adjustLiveBlocks(delta > 0 ? 1 : -1);
}
