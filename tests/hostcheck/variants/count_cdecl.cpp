// A host whose KyUtListCount has the C calling convention: it leaves its
// arguments on the stack for the caller to pop. Built for 32-bit Windows
// only, where the conventions differ. The host's header is not included: it
// declares the service __stdcall.
#include <cstdint>

#include "ky_callconv.h"

struct KyUtListRec;

extern "C" int32_t KY_CALL variantBaseListCount(KyUtListRec *list, int32_t *error);

extern "C" KY_EXPORT int32_t __cdecl KyUtListCount(KyUtListRec *list, int32_t *error) {
  return variantBaseListCount(list, error);
}
