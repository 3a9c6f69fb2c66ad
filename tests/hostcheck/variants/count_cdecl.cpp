// A host whose KyUtListCount has the C calling convention: it leaves its
// arguments on the stack for the caller to pop. Built for 32-bit Windows
// only, where the conventions differ; spelled out here, since the host's
// header declares the service __stdcall and so is not included.
#include <cstdint>

struct KyUtListRec;

extern "C" int32_t __stdcall variantBaseListCount(KyUtListRec *list, int32_t *error);

extern "C" __declspec(dllexport) int32_t __cdecl KyUtListCount(KyUtListRec *list, int32_t *error) {
  return variantBaseListCount(list, error);
}
