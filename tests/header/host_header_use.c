/* Uses everything kygfxutil_host.h declares, with nothing included before
 * it; compiled as C and as C++ under each standard and compiler the headers
 * promise, and once more as the libraries that implement the services. */
#include "kygfxutil_host.h"
#include "kygfxutil_host.h" /* a second inclusion adds nothing */

/* Each service with the type a host has been promised: a declaration that
 * drifts from it fails the compile (C++) or warns, which is an error (C). */
struct HostServices {
  KyUtList(KYGX_CALL *listCreate)(KyUtReleaseFn, KyUtCompareFn, int32_t, int32_t *);
  int32_t(KYGX_CALL *listAdd)(void *, KyUtList, int32_t *);
  int32_t(KYGX_CALL *listCount)(KyUtList, int32_t *);
  void *(KYGX_CALL *listFind)(const void *, KyUtList, int32_t *);
  int32_t(KYGX_CALL *listRemove)(const void *, KyUtList, int32_t *);
  int32_t(KYGX_CALL *listClear)(KyUtList, int32_t *);
  int32_t(KYGX_CALL *listFree)(KyUtList, int32_t *);
  void(KYGX_CALL *listRewind)(KyUtList, int32_t *);
  void *(KYGX_CALL *listNext)(KyUtList, int32_t *);
  void(KYGX_CALL *listApply)(KyUtList, KyUtApplyFn, int32_t, int32_t *);
  KyUtReleaseFn intervalFree;
  KyUtCompareFn intervalCmp;
  KyUtApplyFn intervalShiftEpoch;
  int32_t(KYGX_CALL *timeInIntervals)(double, KyUtList, int32_t *);
  double(KYGX_CALL *textToTime)(const char *, int32_t, int32_t *);
  void(KYGX_CALL *readRestOfLine)(FILE *, char *);
  AnimState *(KYGX_CALL *animState)(void);
  void *(KYGX_CALL *memAlloc)(size_t, size_t, int32_t *);
  char *(KYGX_CALL *memAllocText)(size_t, size_t, int32_t *);
  void(KYGX_CALL *memFree)(void *, int32_t *);
  void(KYGX_CALL *memForget)(void *, size_t, int32_t *);
  void(KYGX_CALL *omSendMsg)(KyObject, int32_t, const char *, void *, int32_t *);
  void *(KYGX_CALL *omRedrawKey)(KyObject, int32_t *);
  /* The plug-in's list callbacks, which it hands to KyUtListCreate. */
  KyUtReleaseFn noteRelease;
  KyUtCompareFn noteCompare;
};

int hostHeaderUse(void);

int hostHeaderUse(void) {
  struct HostServices services = {
      KyUtListCreate,         KyUtListAdd,         KyUtListCount,    KyUtListFind,
      KyUtListRemove,         KyUtListClear,       KyUtListFree,     KyUtListRewind,
      KyUtListNext,           KyUtListApply,       KyUtIntervalFree, KyUtIntervalCmp,
      KyUtIntervalShiftEpoch, KyUtTimeInIntervals, KyUtTextToTime,   KyUtReadRestOfLine,
      KyUtAnimState,          KyUtMemAlloc,        KyUtMemAllocText, KyUtMemFree,
      KyUtMemForget,          KyUtOMSendMsg,       KyUtOMRedrawKey,  KyGxNoteFreeListElem,
      KyGxNoteListCmp};
  AnimState state;
  char line[KY_UT_REST_OF_LINE_CAPACITY];
  int sum = services.listCreate != NULL;
  state.currentTime = 0.0;
  line[0] = '\0';
  /* One enumeration at a time: C++20 warns of arithmetic across two. */
  sum += KY_UT_LIST_ORDERED + KY_UT_LIST_INTERVALS;
  sum += KY_INTERVAL_MODE;
  sum += KY_DATE_FORMAT_SECONDS + KY_DATE_FORMAT_ISO8601;
  sum += KY_OM_SCOPE_OBJECT + KY_OM_SCOPE_ANIMATION;
  return sum + line[0] + (state.currentTime > 0.0);
}
