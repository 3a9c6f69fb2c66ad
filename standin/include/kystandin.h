/* Controls and records of the stand-in host libraries, for tests, tools and
 * the demo host only; the plug-in never includes this header.
 *
 * Accounting: every block of KyUtMemAlloc / KyUtMemAllocText and every list
 * of KyUtListCreate counts as one live block until it is released. Fault
 * injection covers the same operations.
 *
 * Where the stand-in is stricter or more definite than the host's contracts:
 *  1. Both list kinds walk in the order of addition; KyUtListCreate rejects
 *     kinds other than 1 and 4. Removing an element during a walk keeps the
 *     cursor on the element it would have returned next.
 *  2. KyUtMemAllocText fills its blocks with 0xA5, never zero. KyUtMemFree of
 *     a pointer that is not a live block (a double free) prints a line to
 *     stderr and aborts the process.
 *  3. KyUtTextToTime reads seconds as [sign] digits [. digits] [e [sign]
 *     digits] and ISO-8601 as YYYY-MM-DDTHH:MM:SS[.fraction] then Z or
 *     +hh:mm / -hh:mm, blanks allowed around either, independent of the
 *     locale; ISO times count from the scenario epoch below.
 *  4. Redraw keys live until the process ends and are not live blocks.
 *  5. Every service runs on one thread at a time, as the host's do.
 *  6. KyUtTimeInIntervals on a list of 32 or more intervals takes an index of
 *     the ends at the second query after the list's last add, remove, clear,
 *     next, find or apply, and answers from it until the next such call. An
 *     interval changed in place after the index was taken (through a pointer
 *     kept from an earlier call) is not seen until then: change intervals
 *     through KyUtListApply, as the plug-in's epoch shift does, or fetch them
 *     again with next or find before changing them.
 *  7. KyUtIntervalShiftEpoch reads `epochChange` as the whole number of
 *     seconds by which the epoch moved: start and stop move the other way by
 *     that amount. KyUtIntervalCmp orders by start, then stop. */
#ifndef KY_STANDIN_H
#define KY_STANDIN_H

#include "ky_host.h"

#if defined(KYUTMEM_BUILDING)
#define KYSTANDIN_MEM_API KY_EXPORT
#else
#define KYSTANDIN_MEM_API KY_IMPORT
#endif
#if defined(KYUTIL_BUILDING)
#define KYSTANDIN_UTIL_API KY_EXPORT
#else
#define KYSTANDIN_UTIL_API KY_IMPORT
#endif
#if defined(KYUTOM_BUILDING)
#define KYSTANDIN_OM_API KY_EXPORT
#else
#define KYSTANDIN_OM_API KY_IMPORT
#endif

KY_EXTERN_C_BEGIN

/* Error words the stand-in writes on failure (it never writes 0: callers set
 * the word to 0 beforehand). */
enum {
  KY_STANDIN_ERR_NO_MEMORY = 1,       /* allocation or list creation failed (or was made to) */
  KY_STANDIN_ERR_NULL_LIST = 2,       /* a null list handle */
  KY_STANDIN_ERR_NOT_FOUND = 3,       /* KyUtListRemove: no element matches the key */
  KY_STANDIN_ERR_BAD_TIME_TEXT = 4,   /* KyUtTextToTime: the text is not a time */
  KY_STANDIN_ERR_BAD_DATE_FORMAT = 5, /* KyUtTextToTime: unknown date format */
  KY_STANDIN_ERR_FORGET_MISMATCH = 6, /* KyUtMemForget did not follow its release */
  KY_STANDIN_ERR_NULL_ARGUMENT = 7,   /* a null object, interval, function or name */
  KY_STANDIN_ERR_BAD_KIND = 8,        /* KyUtListCreate: a kind other than 1 or 4 */
  KY_STANDIN_ERR_LIST_FULL = 9,       /* KyUtListAdd: the count would pass INT32_MAX */
};

/* ---- KyUtMem: accounting and fault injection ---- */

/* Number of live blocks (memory blocks and lists) right now. */
KYSTANDIN_MEM_API size_t KY_CALL KyStandinLiveBlocks(void);

/* Number of allocations and list creations attempted since the process
 * started (failed ones included); a sweep takes the difference over a run. */
KYSTANDIN_MEM_API uint64_t KY_CALL KyStandinAllocAttempts(void);

typedef enum KyStandinFailMode {
  KY_STANDIN_FAIL_ONCE = 0,      /* only the Nth attempt fails */
  KY_STANDIN_FAIL_FROM_THEN = 1, /* the Nth and every later attempt fail */
} KyStandinFailMode;

/* Makes the nth allocation or list creation from now fail (n = 1: the next
 * one): it returns null with a nonzero error word. n = 0 turns it off. */
KYSTANDIN_MEM_API void KY_CALL KyStandinFailAlloc(uint32_t n, KyStandinFailMode mode);

/* Number of KyUtMemForget calls that did not directly follow the release of
 * the block their variable points to, read over the width they were given
 * (a width other than a pointer's, or a variable that held something else).
 * Such a call still clears `width` bytes and writes a nonzero error word. */
KYSTANDIN_MEM_API uint64_t KY_CALL KyStandinForgetMismatches(void);

/* Used by KyUtil's list creation: returns nonzero when this attempt is to
 * fail, counting it as one attempt. */
KYSTANDIN_MEM_API int32_t KY_CALL KyStandinTakeAttempt(void);

/* Counts a list as a live block (+1) or releases it (-1). */
KYSTANDIN_MEM_API void KY_CALL KyStandinCountList(int32_t delta);

/* ---- KyUtil: list results ---- */

/* Makes every KyUtListAdd that adds its element return `result` from now on
 * (the error word untouched), as a host may whose add result means something
 * else than failure; 0, the start value, restores the usual result. A failed
 * add still returns nonzero. */
KYSTANDIN_UTIL_API void KY_CALL KyStandinSetListAddResult(int32_t result);

/* ---- KyUtil: time settings ---- */

/* Sets the scenario epoch, the instant that ISO-8601 times count from, as an
 * ISO-8601 UTC text. Returns 0, or nonzero (epoch unchanged) when unreadable.
 * The epoch starts at 1970-01-01T00:00:00Z. */
KYSTANDIN_UTIL_API int32_t KY_CALL KyStandinSetScenarioEpoch(const char *iso8601);

/* ---- KyUtOM: recorded messages and redraw keys ---- */

/* One message recorded by KyUtOMSendMsg. */
typedef struct KyStandinSentMsg {
  KyObject object;
  int32_t scope;
  char name[32]; /* the message name, cut to 31 characters */
  void *data;
} KyStandinSentMsg;

/* Number of messages recorded since the last clear. */
KYSTANDIN_OM_API size_t KY_CALL KyStandinSentCount(void);

/* The index-th recorded message (0 first), or null past the end; valid until
 * the next message is sent or the record is cleared. */
KYSTANDIN_OM_API const KyStandinSentMsg *KY_CALL KyStandinSent(size_t index);

/* Forgets the recorded messages. */
KYSTANDIN_OM_API void KY_CALL KyStandinClearSent(void);

KY_EXTERN_C_END

#endif /* KY_STANDIN_H */
