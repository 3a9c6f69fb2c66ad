#include "host_memory.h"

#include <cstring>

namespace kygx {

char *ownedCopyOf(const char *text, std::size_t length, int32_t *error) {
  if (length == SIZE_MAX) return nullptr;
  char *copy = KyUtMemAllocText(1, length + 1, error);
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text, length);
  copy[length] = '\0';
  return copy;
}

char *ownedCopy(const char *text, int32_t *error) {
  return ownedCopyOf(text, std::strlen(text), error);
}

}  // namespace kygx
