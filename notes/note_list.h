// The note list operations behind the exports KyGxNoteInit, KyGxNoteAddItem,
// KyGxNoteFreeListElem, KyGxNoteListCmp and KyGxNoteListFree.
#ifndef KYGX_NOTES_NOTE_LIST_H
#define KYGX_NOTES_NOTE_LIST_H

#include "note_item.h"

namespace kygx {

// Creates an empty note list (kind 1, noteRelease, noteCompare); null when
// the host cannot create it.
NoteList noteInit();

// Appends a new note (status Interval, no label flag, message or intervals,
// number = count + 1) to `noteList` and returns it; `error` gets the host's
// word. A null list creates nothing and returns null with error 0; a failed
// allocation returns null and adds nothing. The note is the list's once
// added (giveToList), whatever the add returns.
NoteItem *noteAddItem(KyObject object, NoteList noteList, int32_t reserved, int32_t *error);

// Release callback of note lists: frees the intervals, the message, then the
// record. A null note only sets *error to 0.
void KY_CALL noteRelease(void *note, int32_t *error);

// Compare callback of note lists: -1, 0 or 1 by signed noteNumber.
int32_t KY_CALL noteCompare(const void *left, const void *right);

// Destroys the list and every note; returns what KyUtListFree returned, or 0
// (error 0) for a null list.
int32_t noteListFree(NoteList noteList, int32_t *error);

}  // namespace kygx

#endif  // KYGX_NOTES_NOTE_LIST_H
