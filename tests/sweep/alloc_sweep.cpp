/*
 * Runs a test body repeatedly: first with no failure, to count its allocation attempts, then with
 * each of those attempts failing in turn. The body must do the same work between arm() and
 * disarm() every time, since the clean count decides which failures are tried. Failure setting and
 * attempt counter belong to the host and are shared, so runs cannot overlap.
 */
#include "alloc_sweep.h"

#include <gtest/gtest.h>

#include "kygfxutil.h"
#include "note_dump.h"

namespace kygx::test {
namespace {

// What KyUtListAdd returns after adding in the sweep's second round.
constexpr int32_t kNonzeroListAddResult = 1;

}  // namespace

void SweepRun::arm() {
  armedAt_ = KyStandinAllocAttempts();
  KyStandinFailAlloc(failingAttempt_, mode_);
}

void SweepRun::disarm() {
  KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);
  // The counter runs on across runs: 40 at arm() and 43 here give 3 attempts.
  attempts_ = KyStandinAllocAttempts() - armedAt_;
}

uint64_t sweepAllocations(const std::function<void(SweepRun &)> &body) {
  const auto runChecked = [&](SweepRun &run) {
    const std::size_t live = KyStandinLiveBlocks();
    const uint64_t mismatches = KyStandinForgetMismatches();
    body(run);
    // A body that returns early, as a failed ASSERT makes it, may have skipped disarm().
    KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);
    EXPECT_EQ(KyStandinLiveBlocks(), live) << "stand-in blocks leaked";
    EXPECT_EQ(KyStandinForgetMismatches(), mismatches) << "a KyUtMemForget missed its release";
  };

  uint64_t points = 0;
  // The result of a successful KyUtListAdd means nothing to the plug-in.
  for (const int32_t addResult : {0, kNonzeroListAddResult}) {
    SCOPED_TRACE("KyUtListAdd returns " + std::to_string(addResult) + " after adding");
    KyStandinSetListAddResult(addResult);
    SweepRun clean(0, KY_STANDIN_FAIL_ONCE);
    runChecked(clean);
    // With 3 points a round makes one clean run and six failing ones. The second round's count is
    // the one returned.
    points = clean.attempts();
    for (uint32_t attempt = 1; attempt <= points; ++attempt) {
      for (const KyStandinFailMode mode : {KY_STANDIN_FAIL_ONCE, KY_STANDIN_FAIL_FROM_THEN}) {
        SCOPED_TRACE("attempt " + std::to_string(attempt) + " of " + std::to_string(points) +
                     (mode == KY_STANDIN_FAIL_ONCE ? " fails" : " and every later one fail"));
        SweepRun run(attempt, mode);
        runChecked(run);
        EXPECT_GE(run.attempts(), attempt) << "the failing attempt was never made";
      }
    }
  }
  KyStandinSetListAddResult(0);
  return points;
}

std::string readAndFree(NoteList list) {
  std::string dump = dumpNotes(list);
  int32_t error = 0;
  char *text = KyGxNoteRetrieve(list, &error);
  if (text != nullptr) {
    KyUtMemFree(text, &error);
    KyUtMemForget(&text, sizeof text, &error);
  }
  KyGxNoteListFree(list, &error);
  return dump;
}

}  // namespace kygx::test
