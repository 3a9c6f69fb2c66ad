// The stand-in memory service: fill, overflow, accounting, fault injection,
// double-free detection and the forget check.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kystandin.h"
#include "note_dump.h"

namespace {

using MemTest = kygx::test::LeakCheckedTest;

// Releases `block` the way the plug-in does: free, then forget its variable.
template <typename T>
void release(T *&block) {
  // The free and the forget stay next to each other because a forget matches only when it directly
  // follows the release of the block its variable holds. `block` is a reference, so `&block` is
  // the address of the caller's own variable, and that variable is null afterwards.
  int32_t error = 0;
  KyUtMemFree(block, &error);
  KyUtMemForget(&block, sizeof block, &error);
  EXPECT_EQ(error, 0);
}

TEST_F(MemTest, AllocZeroFillsAndAllocTextDoesNot) {
  int32_t error = 0;
  // 3 items of 20 bytes make the 60 bytes that the loop below reads, the same length as the text
  // block.
  auto *zeroed = static_cast<unsigned char *>(KyUtMemAlloc(3, 20, &error));
  char *text = KyUtMemAllocText(1, 60, &error);
  ASSERT_NE(zeroed, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(error, 0);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(zeroed[i], 0) << i;
    EXPECT_NE(text[i], 0) << i;  // code that relies on a zeroed text block shows up
  }
  release(zeroed);
  release(text);
}

TEST_F(MemTest, OversizedRequestsFail) {
  int32_t error = 0;
  // The product of count and size does not fit in `size_t`: with 64 bits, (2^63 - 1) * 3 would
  // wrap to 2^63 - 3. The text call swaps the two factors, so a huge value is tried in either
  // position.
  EXPECT_EQ(KyUtMemAlloc(SIZE_MAX / 2, 3, &error), nullptr);
  EXPECT_EQ(error, KY_STANDIN_ERR_NO_MEMORY);
  // Cleared so that the next check proves the second call set the code itself.
  error = 0;
  EXPECT_EQ(KyUtMemAllocText(3, SIZE_MAX / 2, &error), nullptr);
  EXPECT_EQ(error, KY_STANDIN_ERR_NO_MEMORY);
}

TEST_F(MemTest, ZeroSizedBlocksAreDistinctLiveBlocks) {
  int32_t error = 0;
  // One block has a count of zero, the other a size of zero. Both are still live when their
  // addresses are compared, since an address may be reused after a free.
  void *a = KyUtMemAlloc(0, 8, &error);
  void *b = KyUtMemAllocText(4, 0, &error);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(a, b);
  release(a);
  release(b);
}

TEST_F(MemTest, BlocksAndListsCountAsLiveBlocksAndAttempts) {
  // Both counters run across tests, so everything here is measured against their values at the
  // start.
  const std::size_t live = KyStandinLiveBlocks();
  const uint64_t attempts = KyStandinAllocAttempts();
  int32_t error = 0;
  void *block = KyUtMemAlloc(1, 8, &error);
  char *text = KyUtMemAllocText(1, 8, &error);
  KyUtList list = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
  EXPECT_EQ(KyStandinLiveBlocks(), live + 3);
  EXPECT_EQ(KyStandinAllocAttempts(), attempts + 3);
  KyUtListAdd(block, list, &error);  // adding allocates nothing countable
  EXPECT_EQ(KyStandinAllocAttempts(), attempts + 3);
  // The list was created without a release callback, so freeing it lowers the count by one and
  // leaves `block` to be released below.
  KyUtListFree(list, &error);
  EXPECT_EQ(KyStandinLiveBlocks(), live + 2);
  release(block);
  release(text);
  EXPECT_EQ(KyStandinLiveBlocks(), live);
  EXPECT_EQ(error, 0);
}

// Outcome of five attempts (allocation, text, list, allocation, list) with
// fault injection set up as given: "ok" or "fail" each.
std::vector<bool> fiveAttempts(uint32_t n, KyStandinFailMode mode) {
  // In the returned vector true means the attempt failed. Setting up the injection also restarts
  // its count: a run with n = 3 fails its own third attempt, however many attempts earlier runs
  // made.
  KyStandinFailAlloc(n, mode);
  std::vector<bool> failed;
  std::vector<void *> blocks;
  std::vector<KyUtList> lists;
  for (int i = 0; i < 5; ++i) {
    int32_t error = 0;
    bool made = false;
    // Indexes 2 and 4 make lists, 1 a text block, 0 and 3 zero-filled blocks, so one countdown has
    // to span all three kinds of allocation.
    if (i == 2 || i == 4) {
      KyUtList list = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_INTERVALS, &error);
      made = list != nullptr;
      if (made) lists.push_back(list);
    } else {
      void *block = i == 1 ? KyUtMemAllocText(1, 4, &error) : KyUtMemAlloc(1, 4, &error);
      made = block != nullptr;
      if (made) blocks.push_back(block);
    }
    // `error` is new in each round, so this ties a null result to an error code in both
    // directions.
    EXPECT_EQ(made, error == 0) << "attempt " << i;
    failed.push_back(!made);
  }
  // An n of 0 turns injection off. Without this, a run in from-then-on mode would leave later
  // allocations failing.
  KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);
  int32_t error = 0;
  for (KyUtList list : lists) KyUtListFree(list, &error);
  for (void *block : blocks) KyUtMemFree(block, &error);
  return failed;
}

// n counts from 1: n = 3 with fail-once hits only index 2, the first list, while n = 2 with
// from-then-on fails indexes 1 to 4.
TEST_F(MemTest, FaultInjectionFailsTheNthAttemptOnceOrFromThenOn) {
  const uint64_t attempts = KyStandinAllocAttempts();
  EXPECT_EQ(fiveAttempts(0, KY_STANDIN_FAIL_ONCE), std::vector<bool>(5, false));
  EXPECT_EQ(fiveAttempts(1, KY_STANDIN_FAIL_ONCE),
            (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(fiveAttempts(3, KY_STANDIN_FAIL_ONCE),
            (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(fiveAttempts(2, KY_STANDIN_FAIL_FROM_THEN),
            (std::vector<bool>{false, true, true, true, true}));
  EXPECT_EQ(fiveAttempts(5, KY_STANDIN_FAIL_FROM_THEN),
            (std::vector<bool>{false, false, false, false, true}));
  // Five runs of five attempts give 25.
  EXPECT_EQ(KyStandinAllocAttempts(), attempts + 25);  // failed attempts count too
}

TEST_F(MemTest, FreeOfNullDoesNothing) {
  const std::size_t live = KyStandinLiveBlocks();
  int32_t error = 0;
  KyUtMemFree(nullptr, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(KyStandinLiveBlocks(), live);
}

TEST(MemDeathTest, DoubleFreeAndForeignPointersAbort) {
  // In this style the child process runs the test program afresh up to the death statement. The
  // abort and the blocks allocated in the statement stay in the child, so the parent's live count
  // is untouched.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        int32_t error = 0;
        void *block = KyUtMemAlloc(1, 16, &error);
        KyUtMemFree(block, &error);
        KyUtMemFree(block, &error);
      },
      "not a live block");
  // kCopyOfAHeader: a live block's header and first bytes copied elsewhere;
  // the seal holds the block's address, so the copy is no live block.
  enum Foreign { kOnTheStack, kFromMalloc, kInsideABlock, kOffByOne, kCopyOfAHeader };
  for (Foreign foreign : {kOnTheStack, kFromMalloc, kInsideABlock, kOffByOne, kCopyOfAHeader}) {
    // The default pointer lies 32 bytes into a zeroed, aligned array, so the bytes in front of it
    // are readable but hold no header. The other cases replace it before the free.
    EXPECT_DEATH(
        {
          int32_t error = 0;
          alignas(16) unsigned char onTheStack[64] = {};
          auto *block = static_cast<unsigned char *>(KyUtMemAlloc(1, 64, &error));
          unsigned char *pointer = onTheStack + 32;
          if (foreign == kFromMalloc) pointer = static_cast<unsigned char *>(std::malloc(64));
          if (foreign == kInsideABlock) pointer = block + 32;
          if (foreign == kOffByOne) pointer = block + 1;
          if (foreign == kCopyOfAHeader) {
            // Copies the 16 bytes before the block and its first 32 bytes. The pointer then sits
            // 16 bytes into the copy, just where the real block sits behind its header.
            std::memcpy(onTheStack, block - 16, 48);
            pointer = onTheStack + 16;
          }
          KyUtMemFree(pointer, &error);
        },
        "not a live block")
        << "foreign pointer " << foreign;
  }
}

TEST_F(MemTest, BlocksAreAlignedForDoublesAndKeepTheirBytes) {
  // Blocks of every size up to kSizes, each filled with its own byte, then
  // released in a scrambled order: no block's header or bytes overlap
  // another's, and the count comes back.
  constexpr std::size_t kSizes = 300;
  constexpr std::size_t kAlignment = sizeof(void *) == 8 ? 16 : 8;
  const std::size_t live = KyStandinLiveBlocks();
  std::vector<unsigned char *> blocks;
  int32_t error = 0;
  for (std::size_t size = 0; size < kSizes; ++size) {
    // Even sizes go through the zero-filling call and odd ones through the text call, with count
    // and size swapped, so both paths and both argument orders are covered.
    auto *block = static_cast<unsigned char *>(size % 2 == 0 ? KyUtMemAlloc(1, size, &error)
                                                             : KyUtMemAllocText(size, 1, &error));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kAlignment, 0u) << size;
    // The remainder keeps the value within one byte and gives neighbouring sizes different fills:
    // size 250 gets 250, size 251 gets 0.
    std::memset(block, static_cast<int>(size % 251), size);
    blocks.push_back(block);
  }
  EXPECT_EQ(KyStandinLiveBlocks(), live + kSizes);
  for (std::size_t step = 0; step < kSizes; ++step) {
    // The order is 0, 7, 14 up to 294, then 1 at step 43, and so on, reaching each block once.
    // Bytes are checked just before release, so damage done by freeing other blocks shows too.
    const std::size_t size = step * 7 % kSizes;  // 7 and kSizes share no factor
    for (std::size_t i = 0; i < size; ++i) {
      ASSERT_EQ(blocks[size][i], size % 251) << "block " << size << " byte " << i;
    }
    release(blocks[size]);
  }
  EXPECT_EQ(KyStandinLiveBlocks(), live);
  EXPECT_EQ(error, 0);
}

// The forget check: the call must directly follow the release of the block
// its variable points to, read as a pointer.
TEST(MemForget, MatchingForgetClearsAndPasses) {
  const uint64_t mismatches = KyStandinForgetMismatches();
  int32_t error = 0;
  void *block = KyUtMemAlloc(1, 8, &error);
  KyUtMemFree(block, &error);
  KyUtMemForget(&block, sizeof block, &error);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(error, 0);

  void *none = nullptr;  // freeing null, then forgetting its variable, is fine too
  KyUtMemFree(none, &error);
  KyUtMemForget(&none, sizeof none, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(KyStandinForgetMismatches(), mismatches);
}

TEST(MemForget, MismatchesClearTheVariableAndAreCounted) {
  enum Fault { kNoRelease, kOtherBlock, kCallBetween, kNarrowWidth, kSecondForget };
  for (Fault fault : {kNoRelease, kOtherBlock, kCallBetween, kNarrowWidth, kSecondForget}) {
    const std::size_t live = KyStandinLiveBlocks();
    const uint64_t mismatches = KyStandinForgetMismatches();
    int32_t error = 0;
    void *block = KyUtMemAlloc(1, 8, &error);
    void *other = KyUtMemAlloc(1, 8, &error);
    // A separate variable is forgotten, so `block` keeps the address for the clean-up below.
    void *variable = block;
    std::size_t width = sizeof variable;
    if (fault != kNoRelease) KyUtMemFree(block, &error);
    if (fault == kOtherBlock) variable = other;
    if (fault == kCallBetween) {
      // The latest release is now that of `other`, so the forget of `block` no longer matches.
      // Nulling `other` turns the final free into a free of null.
      KyUtMemFree(other, &error);
      other = nullptr;
    }
    if (fault == kNarrowWidth) width = sizeof variable / 2;
    if (fault == kSecondForget) {
      // The first forget uses up the release through a copy and passes. The second then fails
      // although `variable` still holds the address that was released.
      void *copy = block;
      KyUtMemForget(&copy, sizeof copy, &error);
      EXPECT_EQ(error, 0);
    }
    KyUtMemForget(&variable, width, &error);
    EXPECT_EQ(error, KY_STANDIN_ERR_FORGET_MISMATCH) << "fault " << fault;
    EXPECT_EQ(KyStandinForgetMismatches(), mismatches + 1) << "fault " << fault;
    // With the narrow width only half of the pointer is cleared, for example 4 of 8 bytes, so the
    // variable is examined as bytes and only up to `width`.
    unsigned char cleared[sizeof variable];
    std::memcpy(cleared, &variable, sizeof variable);
    for (std::size_t i = 0; i < width; ++i) EXPECT_EQ(cleared[i], 0) << "fault " << fault;

    error = 0;
    // Only the case without a release still has `block` live here; freeing it in the others would
    // be a double free.
    if (fault == kNoRelease) KyUtMemFree(block, &error);
    KyUtMemFree(other, &error);
    EXPECT_EQ(KyStandinLiveBlocks(), live) << "fault " << fault;
  }
}

}  // namespace
