// How the plug-in makes its notes, note lists, interval lists, intervals and
// reply-line lists, and how it hands an element to a list. Every record and
// list the plug-in builds is made here, so that a default or a callback has
// one home.
#ifndef KYGX_NOTES_NEW_RECORDS_H
#define KYGX_NOTES_NEW_RECORDS_H

#include <cstdint>

#include "note_item.h"

namespace kygx {

// Returns a new note, a record from KyUtMemAlloc with every field written:
// status Interval, noteNumber 0, no label flag, message or intervals. Null
// when the host cannot allocate; the caller owns it until giveToList.
NoteItem *newNote(int32_t *error);

// Returns a new, empty note list (kind 1, released by noteRelease, compared
// by noteCompare); null when the host cannot create it.
NoteList newNoteList(int32_t *error);

// Returns a new, empty interval list (kind 4, released by KyUtIntervalFree,
// compared by KyUtIntervalCmp); null when the host cannot create it.
KyUtList newIntervalList(int32_t *error);

// The host allocator an interval comes from: the commands take it from the
// record allocator, the section readers from the text allocator. Both are
// released by KyUtIntervalFree.
enum class IntervalBlock {
  kRecord,  // KyUtMemAlloc
  kText,    // KyUtMemAllocText
};

// Returns a new interval from `block` with every field written: start and
// stop 0 (the caller sets the times), mode 3, extra 0. Null when the host
// cannot allocate; the caller owns it until giveToList.
IntervalItem *newInterval(IntervalBlock block, int32_t *error);

// Returns a new, empty list of texts in the order added (kind 1) without
// callbacks: whoever receives it releases each text, then the list. Null
// when the host cannot create it.
KyUtList newTextList(int32_t *error);

// Adds `element` to `list` (not null), which owns it from then on: the add's
// result is not examined, since the host's list holds the element whatever
// it returns, and the caller keeps no claim on it.
inline void giveToList(void *element, KyUtList list, int32_t *error) {
  KyUtListAdd(element, list, error);
}

}  // namespace kygx

#endif  // KYGX_NOTES_NEW_RECORDS_H
