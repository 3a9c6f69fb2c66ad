// Test helpers: a note list rendered as text, and a leak check over the
// stand-in host's live blocks.
#ifndef KYGX_TESTS_NOTE_DUMP_H
#define KYGX_TESTS_NOTE_DUMP_H

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "kystandin.h"
#include "note_item.h"

namespace kygx::test {

// Renders a note list, one line per note in list order:
//   "#7 s=0 l=1 m=\"Ground contact\" i=[12.5..250,600..720.25]"
// with m=null for no message and i=null for no interval list. A null list is
// "null". Walks the list's cursor (and each interval list's).
std::string dumpNotes(NoteList list);

// A fixture that fails the test when the stand-in's live-block count at its
// end differs from the count at its start, or when a KyUtMemForget call did
// not follow the release of its variable's block. Turns fault injection off
// and restores KyUtListAdd's usual result.
class LeakCheckedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    liveAtStart_ = KyStandinLiveBlocks();
    mismatchesAtStart_ = KyStandinForgetMismatches();
  }
  void TearDown() override {
    KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);
    KyStandinSetListAddResult(0);
    EXPECT_EQ(KyStandinLiveBlocks(), liveAtStart_) << "stand-in blocks leaked";
    EXPECT_EQ(KyStandinForgetMismatches(), mismatchesAtStart_)
        << "KyUtMemForget did not follow the release of its variable's block";
  }

 private:
  std::size_t liveAtStart_ = 0;
  uint64_t mismatchesAtStart_ = 0;
};

}  // namespace kygx::test

#endif  // KYGX_TESTS_NOTE_DUMP_H
