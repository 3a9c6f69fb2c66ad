// A host whose KyUtReadRestOfLine assumes a buffer of 200 bytes and clears
// all of them before it reads.
#include <cstring>

#include "kystandin.h"

namespace {

constexpr std::size_t kAssumedBuffer = 200;

}  // namespace

extern "C" void KY_CALL variantBaseReadRestOfLine(FILE *file, char *buffer);

KYUTIL_API void KY_CALL KyUtReadRestOfLine(FILE *file, char *buffer) {
  if (buffer != nullptr) std::memset(buffer, 0, kAssumedBuffer);
  variantBaseReadRestOfLine(file, buffer);
}
