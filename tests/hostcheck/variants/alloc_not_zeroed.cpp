// A host whose KyUtMemAlloc hands out blocks without clearing them (filled
// with a pattern here, so that every run sees the same bytes).
#include <cstring>

#include "kystandin.h"

namespace {

constexpr unsigned char kLeftOver = 0x5A;

}  // namespace

extern "C" void *KY_CALL variantBaseMemAlloc(size_t count, size_t size, int32_t *error);

KYUTMEM_API void *KY_CALL KyUtMemAlloc(size_t count, size_t size, int32_t *error) {
  void *block = variantBaseMemAlloc(count, size, error);
  if (block != nullptr) std::memset(block, kLeftOver, count * size);
  return block;
}
