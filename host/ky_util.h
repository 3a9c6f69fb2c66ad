/* KyUtil: the host's lists, interval record and interval services, time
 * conversion, rest-of-line reading and animation state.
 *
 * Lists (see ky_types.h for ownership and callbacks):
 *  - kind 1 (KY_UT_LIST_ORDERED) keeps the order of addition; kind 4
 *    (KY_UT_LIST_INTERVALS) promises no order.
 *  - Each list has one cursor: KyUtListRewind, then KyUtListNext until null.
 *    Walks of different lists nest; walks of one list must not overlap.
 *  - Find and remove call the compare callback as (key, element); a list
 *    without a compare callback finds by pointer identity. */
#ifndef KY_HOST_UTIL_H
#define KY_HOST_UTIL_H

#include <stdio.h>

#include "ky_types.h"

#if defined(KYUTIL_BUILDING)
#define KYUTIL_API KY_EXPORT
#else
#define KYUTIL_API KY_IMPORT
#endif

KY_EXTERN_C_BEGIN

enum {
  KY_UT_LIST_ORDERED = 1,   /* note lists and reply-line lists */
  KY_UT_LIST_INTERVALS = 4, /* interval lists */
};

/* Returns a new, empty list; null (error nonzero) when it cannot be made. */
KYUTIL_API KyUtList KY_CALL KyUtListCreate(KyUtReleaseFn release, KyUtCompareFn compare,
                                           int32_t kind, int32_t *error);

/* Adds `element` (in kind 1 at the end); the list owns it from then on.
 * O(1). Returns 0, or nonzero (error nonzero) for a null list. */
KYUTIL_API int32_t KY_CALL KyUtListAdd(void *element, KyUtList list, int32_t *error);

/* Returns the number of elements; O(1). 0 for a null list (error nonzero). */
KYUTIL_API int32_t KY_CALL KyUtListCount(KyUtList list, int32_t *error);

/* Returns the first element equal to `key`, or null. */
KYUTIL_API void *KY_CALL KyUtListFind(const void *key, KyUtList list, int32_t *error);

/* Takes the first element equal to `key` out of the list and releases it.
 * When none matches nothing changes and the error word becomes nonzero. */
KYUTIL_API int32_t KY_CALL KyUtListRemove(const void *key, KyUtList list, int32_t *error);

/* Releases every element; the list stays, empty and usable. */
KYUTIL_API int32_t KY_CALL KyUtListClear(KyUtList list, int32_t *error);

/* Releases every element, then the list. Returns 0, nonzero for a null list. */
KYUTIL_API int32_t KY_CALL KyUtListFree(KyUtList list, int32_t *error);

/* Moves the list's cursor back to the first element. */
KYUTIL_API void KY_CALL KyUtListRewind(KyUtList list, int32_t *error);

/* Returns the element at the cursor and advances it; null at the end. */
KYUTIL_API void *KY_CALL KyUtListNext(KyUtList list, int32_t *error);

/* Calls `function(element, argument, error)` for every element, in walk
 * order; the list's cursor is left where it was. */
KYUTIL_API void KY_CALL KyUtListApply(KyUtList list, KyUtApplyFn function, int32_t argument,
                                      int32_t *error);

/* The `mode` of every IntervalItem (the public header's record) that the
 * plug-in builds; `extra` is 0. Closed: an interval contains every time t
 * with start <= t <= stop. */
enum { KY_INTERVAL_MODE = 3 };

/* Release callback of interval lists: frees an IntervalItem of either allocator. */
KYUTIL_API void KY_CALL KyUtIntervalFree(void *interval, int32_t *error);

/* Compare callback of interval lists: orders by start, then stop. */
KYUTIL_API int32_t KY_CALL KyUtIntervalCmp(const void *left, const void *right);

/* Applied to every interval on an epoch change: `epochChange` is the whole
 * number of seconds by which the epoch moved; start and stop move the other
 * way by that amount. */
KYUTIL_API void KY_CALL KyUtIntervalShiftEpoch(void *interval, int32_t epochChange, int32_t *error);

/* Returns nonzero when `time` lies in one of the list's intervals. */
KYUTIL_API int32_t KY_CALL KyUtTimeInIntervals(double time, KyUtList intervals, int32_t *error);

/* Date formats of TimeUnits.dateFormat understood by KyUtTextToTime. */
enum {
  KY_DATE_FORMAT_SECONDS = 0, /* plain decimal seconds, such as 12.5 */
  KY_DATE_FORMAT_ISO8601 = 1, /* UTC date-time, such as 2026-12-18T09:30:00Z */
};

/* Converts a time text to a time on the interval scale. An unreadable text,
 * or a date format other than these, gives 0 and a nonzero error word. */
KYUTIL_API double KY_CALL KyUtTextToTime(const char *text, int32_t dateFormat, int32_t *error);

/* Capacity of the buffer that KyUtReadRestOfLine fills: 79 characters plus
 * the terminator. */
#define KY_UT_REST_OF_LINE_CAPACITY 80

/* Passes over the spaces and tabs at the file position, then stores the rest
 * of the line without its line end ("\n", or "\r\n") into `buffer` as a
 * terminated text, and consumes the line end. At most
 * KY_UT_REST_OF_LINE_CAPACITY - 1 characters are stored; the excess of a
 * longer line is read and dropped. At the end of the file the buffer holds
 * what was read, possibly nothing. */
KYUTIL_API void KY_CALL KyUtReadRestOfLine(FILE *file, char *buffer);

/* The host's animation state; the plug-in reads only currentTime. */
typedef struct AnimState {
  double currentTime;
} AnimState;

/* Returns the host's animation state (never null); the host sets its time. */
KYUTIL_API AnimState *KY_CALL KyUtAnimState(void);

KY_EXTERN_C_END

#endif /* KY_HOST_UTIL_H */
