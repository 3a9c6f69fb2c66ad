/*
 * Measures a text, then copies it into a block from the host's allocator.
 */
#include "host_memory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kygx {

char *ownedCopy(const char *text, int32_t *error) {
  const std::size_t length = std::strlen(text);
  // Without this, length + 1 would wrap to 0.
  if (length == SIZE_MAX) return nullptr;
  char *copy = KyUtMemAllocText(1, length + 1, error);
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, length);
  // The copy above excludes the terminator: "abc" gets it at index 3 of 4 bytes.
  copy[length] = '\0';
  return copy;
}

}  // namespace kygx
