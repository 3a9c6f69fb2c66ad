// The stand-in's block allocator: KyUtMemAlloc, KyUtMemAllocText,
// KyUtMemFree and KyUtMemForget. Every block carries a sealed header (see
// block_header.h) so that a double free or the release of a foreign pointer
// stops the process at once, at a constant cost per block, and the last
// release is remembered so that KyUtMemForget can check that it follows the
// release of its variable's block.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "accounting.h"
#include "block_header.h"
#include "kystandin.h"
#include "standin_error.h"

namespace {

// KyUtMemAllocText fills its blocks with this, so that code relying on
// zeroed text blocks shows up in tests.
constexpr unsigned char kTextFill = 0xA5;

// The release that KyUtMemForget may follow: set by KyUtMemFree, cleared by
// every other call of this service.
bool forgetMayFollow = false;
const void *lastReleased = nullptr;
uint64_t forgetMismatches = 0;

// Allocates count * size bytes (at least one) behind a sealed header and
// counts the block; null with the error word set when it fails or is made to
// fail.
void *allocateBlock(std::size_t count, std::size_t size, int32_t *error) {
  using kystandin::mem::kHeaderSize;
  forgetMayFollow = false;
  if (KyStandinTakeAttempt() != 0 || (size != 0 && count > (SIZE_MAX - kHeaderSize) / size)) {
    kystandin::setError(error, KY_STANDIN_ERR_NO_MEMORY);
    return nullptr;
  }
  const std::size_t bytes = count * size == 0 ? 1 : count * size;
  void *raw = std::malloc(kHeaderSize + bytes);
  if (raw == nullptr) {
    kystandin::setError(error, KY_STANDIN_ERR_NO_MEMORY);
    return nullptr;
  }
  kystandin::mem::adjustLiveBlocks(1);
  return kystandin::mem::sealBlock(raw);
}

}  // namespace

void *KY_CALL KyUtMemAlloc(size_t count, size_t size, int32_t *error) {
  void *block = allocateBlock(count, size, error);
  if (block != nullptr) std::memset(block, 0, count * size);
  return block;
}

char *KY_CALL KyUtMemAllocText(size_t count, size_t size, int32_t *error) {
  void *block = allocateBlock(count, size, error);
  if (block != nullptr) std::memset(block, kTextFill, count * size);
  return static_cast<char *>(block);
}

void KY_CALL KyUtMemFree(void *block, int32_t *error) {
  static_cast<void>(error);
  forgetMayFollow = true;
  lastReleased = block;
  if (block == nullptr) return;
  if (!kystandin::mem::isSealed(block)) {
    std::fprintf(stderr, "KyUtMemFree: %p is not a live block (double free or foreign pointer)\n",
                 block);
    std::abort();
  }
  kystandin::mem::adjustLiveBlocks(-1);
  std::free(kystandin::mem::unsealBlock(block));
}

void KY_CALL KyUtMemForget(void *variable, size_t width, int32_t *error) {
  bool follows = false;
  if (variable != nullptr && width == sizeof(void *) && forgetMayFollow) {
    const void *held = nullptr;
    std::memcpy(&held, variable, sizeof held);
    follows = held == lastReleased;
  }
  forgetMayFollow = false;
  if (variable != nullptr && width != 0) std::memset(variable, 0, width);
  if (!follows) {
    ++forgetMismatches;
    kystandin::setError(error, KY_STANDIN_ERR_FORGET_MISMATCH);
  }
}

uint64_t KY_CALL KyStandinForgetMismatches(void) {
  return forgetMismatches;
}
