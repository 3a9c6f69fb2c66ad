// The plug-in's own helpers over the host's memory service, used by every
// subsystem: owned copies of texts, and a release that forgets its variable.
#ifndef KYGX_HOST_HOST_MEMORY_H
#define KYGX_HOST_HOST_MEMORY_H

#include <cstdint>

#include "ky_host.h"

namespace kygx {

// Releases the block that `variable` points to (if any) with KyUtMemFree,
// then clears the variable with KyUtMemForget, as wide as a pointer. The
// free's error goes to `error`; the forget's to a scratch word never read.
template <typename T>
void releaseAndForget(T *&variable, int32_t *error) {
  if (variable == nullptr) return;
  KyUtMemFree(variable, error);
  int32_t scratch = 0;
  KyUtMemForget(&variable, sizeof(void *), &scratch);  // a pointer's width: 4 on the host
  variable = nullptr;  // the host's forget already did; state it for the reader
}

// Returns an owned copy of `text`: a block from KyUtMemAllocText of the
// text's length plus one, holding the text and its terminator. Null when the
// allocation fails (or the length cannot be expressed); the caller owns it.
char *ownedCopy(const char *text, int32_t *error);

}  // namespace kygx

#endif  // KYGX_HOST_HOST_MEMORY_H
