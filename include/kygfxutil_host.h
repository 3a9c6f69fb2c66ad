/* KyGfxUtil: what the plug-in requires of its host.
 *
 * The plug-in imports 23 services from the host's libraries KyUtil (lists,
 * intervals, time texts, rest-of-line reading, the animation state), KyUtMem
 * (memory) and KyUtOM (object messages and redraw keys), by these names and
 * with these types, and nothing else of them. This header declares them with
 * what the plug-in relies on of each: libraries that export them so serve the
 * plug-in (kyhostcheck probes a host's libraries for it). It includes
 * kygfxutil.h, for the records and the calling convention.
 *
 * Conventions (beside those of kygfxutil.h):
 *  1. Every service, and every callback handed to one, uses KYGX_CALL
 *     (__stdcall on 32-bit Windows) and C linkage. On Windows each library
 *     exports its services by undecorated name (KyUtListCount, not
 *     _KyUtListCount@8) from KyUtil.dll, KyUtMem.dll and KyUtOM.dll.
 *  2. Every service but KyUtReadRestOfLine, KyUtAnimState and
 *     KyUtIntervalCmp takes the address of an error word last, never null.
 *     A service writes it nonzero on failure and leaves it alone otherwise:
 *     callers set it to 0 beforehand. The plug-in examines it only after
 *     KyUtListRemove and KyUtListClear.
 *  3. A list is an opaque handle (KyUtList); a null handle is no list. A list
 *     owns its elements: remove, clear and free release them through the
 *     release callback given at its creation, and never otherwise; a list
 *     made without one releases no element (a command's reply list is one).
 *  4. Blocks of both allocators are released with KyUtMemFree, texts handed
 *     to the host included.
 *  5. Graphics objects are opaque handles that only the host looks into.
 *  6. Linkage: the declarations import the services (dllimport on Windows).
 *     A library that implements them defines KYUTIL_BUILDING,
 *     KYUTMEM_BUILDING or KYUTOM_BUILDING before including this header, and
 *     so exports its own. A program that links the services into itself
 *     (no library boundary) defines KYGX_HOST_STATIC: both are then empty. */
#ifndef KYGFXUTIL_HOST_H
#define KYGFXUTIL_HOST_H

#include "kygfxutil.h"

#if defined(KYGX_HOST_STATIC)
#define KYGX_HOST_EXPORT
#define KYGX_HOST_IMPORT
#elif defined(_WIN32)
#define KYGX_HOST_EXPORT __declspec(dllexport)
#define KYGX_HOST_IMPORT __declspec(dllimport)
#elif defined(__GNUC__)
#define KYGX_HOST_EXPORT __attribute__((visibility("default")))
#define KYGX_HOST_IMPORT
#else
#define KYGX_HOST_EXPORT
#define KYGX_HOST_IMPORT
#endif

#if defined(KYUTIL_BUILDING)
#define KYUTIL_API KYGX_HOST_EXPORT
#else
#define KYUTIL_API KYGX_HOST_IMPORT
#endif
#if defined(KYUTMEM_BUILDING)
#define KYUTMEM_API KYGX_HOST_EXPORT
#else
#define KYUTMEM_API KYGX_HOST_IMPORT
#endif
#if defined(KYUTOM_BUILDING)
#define KYUTOM_API KYGX_HOST_EXPORT
#else
#define KYUTOM_API KYGX_HOST_IMPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Callbacks */

/* Release callback of a list: releases one element; may write the error word. */
typedef void(KYGX_CALL *KyUtReleaseFn)(void *element, int32_t *error);

/* Compare callback of a list: (key or element, element); 0 when equal,
 * negative when the left is smaller, positive when it is greater. */
typedef int32_t(KYGX_CALL *KyUtCompareFn)(const void *left, const void *right);

/* Function applied to every element by KyUtListApply, with the argument word
 * given to the apply call. */
typedef void(KYGX_CALL *KyUtApplyFn)(void *element, int32_t argument, int32_t *error);

/* KyUtil: lists
 *
 *  - kind 1 (KY_UT_LIST_ORDERED) keeps the order of addition, and finds an
 *    element again after a member that its compare callback reads changed;
 *    kind 4 (KY_UT_LIST_INTERVALS) promises no order.
 *  - Each list has one cursor: KyUtListRewind, then KyUtListNext until null.
 *    Walks of different lists nest; walks of one list must not overlap, and
 *    the plug-in adds or removes nothing during a walk.
 *  - Find and remove call the compare callback as (key, element); a list
 *    without a compare callback finds by pointer identity. */

enum {
  KY_UT_LIST_ORDERED = 1,  /* note lists and reply-line lists */
  KY_UT_LIST_INTERVALS = 4 /* interval lists */
};

/* Returns a new, empty list; null (error nonzero) when it cannot be made.
 * Either callback may be null. */
KYUTIL_API KyUtList KYGX_CALL KyUtListCreate(KyUtReleaseFn release, KyUtCompareFn compare,
                                             int32_t kind, int32_t *error);

/* Adds `element` (in kind 1 at the end); the list owns it from then on.
 * O(1). Returns 0, or nonzero (error nonzero) for a null list; the plug-in
 * does not examine the result. */
KYUTIL_API int32_t KYGX_CALL KyUtListAdd(void *element, KyUtList list, int32_t *error);

/* Returns the number of elements, a signed 32-bit count; O(1). 0 for a null
 * list (error nonzero). */
KYUTIL_API int32_t KYGX_CALL KyUtListCount(KyUtList list, int32_t *error);

/* Returns the first element equal to `key`, or null. */
KYUTIL_API void *KYGX_CALL KyUtListFind(const void *key, KyUtList list, int32_t *error);

/* Takes the first element equal to `key` out of the list and releases it.
 * When none matches nothing changes and the error word becomes nonzero. */
KYUTIL_API int32_t KYGX_CALL KyUtListRemove(const void *key, KyUtList list, int32_t *error);

/* Releases every element; the list stays, empty and usable. */
KYUTIL_API int32_t KYGX_CALL KyUtListClear(KyUtList list, int32_t *error);

/* Releases every element, then the list. Returns 0, nonzero for a null list;
 * KyGxNoteListFree passes the result on. */
KYUTIL_API int32_t KYGX_CALL KyUtListFree(KyUtList list, int32_t *error);

/* Moves the list's cursor back to the first element. */
KYUTIL_API void KYGX_CALL KyUtListRewind(KyUtList list, int32_t *error);

/* Returns the element at the cursor and advances it; null at the end. */
KYUTIL_API void *KYGX_CALL KyUtListNext(KyUtList list, int32_t *error);

/* Calls `function(element, argument, error)` for every element, in walk
 * order; the list's cursor is left where it was. */
KYUTIL_API void KYGX_CALL KyUtListApply(KyUtList list, KyUtApplyFn function, int32_t argument,
                                        int32_t *error);

/* KyUtil: intervals and times */

/* The `mode` of every IntervalItem the plug-in builds (`extra` is 0). An
 * IntervalItem is closed: it contains every time t with start <= t <= stop. */
enum { KY_INTERVAL_MODE = 3 };

/* Release callback of interval lists: frees an IntervalItem of either
 * allocator (the commands take theirs from KyUtMemAlloc, the section readers
 * from KyUtMemAllocText). */
KYUTIL_API void KYGX_CALL KyUtIntervalFree(void *interval, int32_t *error);

/* Compare callback of interval lists; the plug-in never searches one. */
KYUTIL_API int32_t KYGX_CALL KyUtIntervalCmp(const void *left, const void *right);

/* Applied to every interval, through KyUtListApply, on a change of the
 * scenario epoch: moves the interval as the host's `epochChange` word (handed
 * to KyGxNoteUpdateEpoch) describes. */
KYUTIL_API void KYGX_CALL KyUtIntervalShiftEpoch(void *interval, int32_t epochChange,
                                                 int32_t *error);

/* Returns nonzero when `time` lies in one of the list's intervals. */
KYUTIL_API int32_t KYGX_CALL KyUtTimeInIntervals(double time, KyUtList intervals, int32_t *error);

/* Date formats of TimeUnits.dateFormat, which the plug-in hands to
 * KyUtTextToTime unchanged. */
enum {
  KY_DATE_FORMAT_SECONDS = 0, /* plain decimal seconds, such as 12.5 */
  KY_DATE_FORMAT_ISO8601 = 1  /* UTC date-time, such as 2026-12-18T09:30:00Z */
};

/* Converts a time text to a time on the interval scale. An unreadable text,
 * or a date format other than these, gives 0 and a nonzero error word; the
 * plug-in keeps whatever time comes back and does not examine the word. */
KYUTIL_API double KYGX_CALL KyUtTextToTime(const char *text, int32_t dateFormat, int32_t *error);

/* The host's animation state. The plug-in reads only currentTime, the
 * current animation time on the interval scale, which is its first member;
 * the host's own members may follow it. */
typedef struct AnimState {
  double currentTime;
} AnimState;

/* Returns the host's animation state, never null; the plug-in reads it at
 * every KyGxNoteRetrieve and keeps no copy. */
KYUTIL_API AnimState *KYGX_CALL KyUtAnimState(void);

/* KyUtil: files */

/* Bytes of the buffer that KyUtReadRestOfLine fills: 79 characters plus the
 * terminator. */
#define KY_UT_REST_OF_LINE_CAPACITY 80

/* Passes over the spaces and tabs at the file position, then stores the rest
 * of the line without its line end ("\n", or "\r\n") into `buffer` as a
 * terminated text, and consumes the line end. At most
 * KY_UT_REST_OF_LINE_CAPACITY - 1 characters are stored; the excess of a
 * longer line is read and dropped. At the end of the file the buffer holds
 * what was read, possibly nothing. Has no error word. */
KYUTIL_API void KYGX_CALL KyUtReadRestOfLine(FILE *file, char *buffer);

/* KyUtMem: memory. A failed allocation returns null and writes a nonzero
 * error word; the plug-in then gives up what it was building. */

/* Returns a block of count * size bytes, all zero; null (error nonzero) when
 * memory runs out or count * size overflows. */
KYUTMEM_API void *KYGX_CALL KyUtMemAlloc(size_t count, size_t size, int32_t *error);

/* Returns a block of count * size bytes for texts and buffers; its content is
 * unspecified. Null (error nonzero) on failure, as KyUtMemAlloc. */
KYUTMEM_API char *KYGX_CALL KyUtMemAllocText(size_t count, size_t size, int32_t *error);

/* Releases a block of either allocator; null is accepted and does nothing. */
KYUTMEM_API void KYGX_CALL KyUtMemFree(void *block, int32_t *error);

/* Clears the variable at `variable`, `width` bytes wide, that held a block
 * just released, so that no dangling pointer stays behind. The plug-in calls
 * it right after each KyUtMemFree, with the width of a pointer. */
KYUTMEM_API void KYGX_CALL KyUtMemForget(void *variable, size_t width, int32_t *error);

/* KyUtOM: object messages and redraw keys */

/* Redraw scopes of the messages the plug-in sends. */
enum {
  KY_OM_SCOPE_OBJECT = 0,    /* "DrawGfx": redraw the object */
  KY_OM_SCOPE_ANIMATION = -2 /* "AnimUpdateGfx": update the animation views */
};

/* Has the host handle the message `name` for `object`; the plug-in sends
 * "DrawGfx" then "AnimUpdateGfx", both with null data. */
KYUTOM_API void KYGX_CALL KyUtOMSendMsg(KyObject object, int32_t scope, const char *name,
                                        void *data, int32_t *error);

/* Returns the object's redraw key: the same key every time for one object,
 * which a redraw list (found by identity) finds equal. The host owns it.
 * Null (error nonzero) when the object has none; the plug-in then queues
 * nothing. */
KYUTOM_API void *KYGX_CALL KyUtOMRedrawKey(KyObject object, int32_t *error);

/* Finding the services at run time */

/* For a program that looks the services up in the host's libraries at run
 * time (GetProcAddress, dlsym) instead of linking them, as kyhostcheck and
 * the package's example host do: the type of each service, <name>Fn. */
typedef KyUtList(KYGX_CALL *KyUtListCreateFn)(KyUtReleaseFn, KyUtCompareFn, int32_t, int32_t *);
typedef int32_t(KYGX_CALL *KyUtListAddFn)(void *, KyUtList, int32_t *);
typedef int32_t(KYGX_CALL *KyUtListCountFn)(KyUtList, int32_t *);
typedef void *(KYGX_CALL *KyUtListFindFn)(const void *, KyUtList, int32_t *);
typedef int32_t(KYGX_CALL *KyUtListRemoveFn)(const void *, KyUtList, int32_t *);
typedef int32_t(KYGX_CALL *KyUtListClearFn)(KyUtList, int32_t *);
typedef int32_t(KYGX_CALL *KyUtListFreeFn)(KyUtList, int32_t *);
typedef void(KYGX_CALL *KyUtListRewindFn)(KyUtList, int32_t *);
typedef void *(KYGX_CALL *KyUtListNextFn)(KyUtList, int32_t *);
typedef void(KYGX_CALL *KyUtListApplyFn)(KyUtList, KyUtApplyFn, int32_t, int32_t *);
typedef void(KYGX_CALL *KyUtIntervalFreeFn)(void *, int32_t *);
typedef int32_t(KYGX_CALL *KyUtIntervalCmpFn)(const void *, const void *);
typedef void(KYGX_CALL *KyUtIntervalShiftEpochFn)(void *, int32_t, int32_t *);
typedef int32_t(KYGX_CALL *KyUtTimeInIntervalsFn)(double, KyUtList, int32_t *);
typedef double(KYGX_CALL *KyUtTextToTimeFn)(const char *, int32_t, int32_t *);
typedef AnimState *(KYGX_CALL *KyUtAnimStateFn)(void);
typedef void(KYGX_CALL *KyUtReadRestOfLineFn)(FILE *, char *);
typedef void *(KYGX_CALL *KyUtMemAllocFn)(size_t, size_t, int32_t *);
typedef char *(KYGX_CALL *KyUtMemAllocTextFn)(size_t, size_t, int32_t *);
typedef void(KYGX_CALL *KyUtMemFreeFn)(void *, int32_t *);
typedef void(KYGX_CALL *KyUtMemForgetFn)(void *, size_t, int32_t *);
typedef void(KYGX_CALL *KyUtOMSendMsgFn)(KyObject, int32_t, const char *, void *, int32_t *);
typedef void *(KYGX_CALL *KyUtOMRedrawKeyFn)(KyObject, int32_t *);

/* KYGX_FOR_EACH_HOST_SERVICE(X) expands X(name, library) once per service,
 * library by library: KyUtMem, then KyUtil (which imports KyUtMem), then
 * KyUtOM. For instance, to declare a pointer of type name##Fn to each one
 * and look it up by #name in its library. */
#define KYGX_FOR_EACH_HOST_SERVICE(X) \
  X(KyUtMemAlloc, KyUtMem)            \
  X(KyUtMemAllocText, KyUtMem)        \
  X(KyUtMemFree, KyUtMem)             \
  X(KyUtMemForget, KyUtMem)           \
  X(KyUtListCreate, KyUtil)           \
  X(KyUtListAdd, KyUtil)              \
  X(KyUtListCount, KyUtil)            \
  X(KyUtListFind, KyUtil)             \
  X(KyUtListRemove, KyUtil)           \
  X(KyUtListClear, KyUtil)            \
  X(KyUtListFree, KyUtil)             \
  X(KyUtListRewind, KyUtil)           \
  X(KyUtListNext, KyUtil)             \
  X(KyUtListApply, KyUtil)            \
  X(KyUtIntervalFree, KyUtil)         \
  X(KyUtIntervalCmp, KyUtil)          \
  X(KyUtIntervalShiftEpoch, KyUtil)   \
  X(KyUtTimeInIntervals, KyUtil)      \
  X(KyUtTextToTime, KyUtil)           \
  X(KyUtReadRestOfLine, KyUtil)       \
  X(KyUtAnimState, KyUtil)            \
  X(KyUtOMSendMsg, KyUtOM)            \
  X(KyUtOMRedrawKey, KyUtOM)

#ifdef __cplusplus
} /* extern "C" */
#endif

#endif /* KYGFXUTIL_HOST_H */
