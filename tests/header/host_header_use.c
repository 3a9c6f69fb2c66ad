/* Uses everything kygfxutil_host.h declares, with nothing included before
 * it; compiled as C and as C++ under each standard and compiler the headers
 * promise, and once more as the libraries that implement the services. */
#include "kygfxutil_host.h"
#include "kygfxutil_host.h" /* a second inclusion adds nothing */

/* Each service that the header's list names, in a pointer of the type the
 * header gives programs that look it up at run time: a declaration that
 * drifts from its <name>Fn, or a name listed but not declared, fails the
 * compile (C++) or warns, which is an error (C). */
#define SERVICE_POINTER(name, library) name##Fn name##Pointer;
#define SERVICE_ADDRESS(name, library) name,
struct HostServices {
  KYGX_FOR_EACH_HOST_SERVICE(SERVICE_POINTER)
  /* The callback types: the interval callbacks are list callbacks, and the
   * plug-in hands its own to KyUtListCreate. */
  KyUtReleaseFn intervalRelease;
  KyUtCompareFn intervalCompare;
  KyUtApplyFn intervalShift;
  KyUtReleaseFn noteRelease;
  KyUtCompareFn noteCompare;
};

int hostHeaderUse(void);

int hostHeaderUse(void) {
  struct HostServices services = {KYGX_FOR_EACH_HOST_SERVICE(SERVICE_ADDRESS) KyUtIntervalFree,
                                  KyUtIntervalCmp, KyUtIntervalShiftEpoch, KyGxNoteFreeListElem,
                                  KyGxNoteListCmp};
  AnimState state;
  char line[KY_UT_REST_OF_LINE_CAPACITY];
  int sum = services.KyUtListCreatePointer != NULL;
  state.currentTime = 0.0;
  line[0] = '\0';
  /* One enumeration at a time: C++20 warns of arithmetic across two. */
  sum += KY_UT_LIST_ORDERED + KY_UT_LIST_INTERVALS;
  sum += KY_INTERVAL_MODE;
  sum += KY_DATE_FORMAT_SECONDS + KY_DATE_FORMAT_ISO8601;
  sum += KY_OM_SCOPE_OBJECT + KY_OM_SCOPE_ANIMATION;
  return sum + line[0] + (state.currentTime > 0.0);
}
