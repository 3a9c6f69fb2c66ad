// The note list operations behind the exports KyGxNoteInit, KyGxNoteAddItem,
// KyGxNoteFreeListElem, KyGxNoteListCmp and KyGxNoteListFree. Each function
// does what its export's contract in kygfxutil.h says; the comments here add
// only what the plug-in's own callers need beyond it.
#ifndef KYGX_NOTES_NOTE_LIST_H
#define KYGX_NOTES_NOTE_LIST_H

#include "note_item.h"

namespace kygx {

// KyGxNoteInit. The commands that create a missing list call it too.
NoteList noteInit();

// KyGxNoteAddItem. The note is the list's once added (giveToList), whatever
// the add returns.
NoteItem *noteAddItem(KyObject object, NoteList noteList, int32_t reserved, int32_t *error);

// KyGxNoteFreeListElem: the release callback every note list is created with
// (newNoteList), which the section reader also calls for a note it read but
// could not hand to a list.
void KY_CALL noteRelease(void *note, int32_t *error);

// KyGxNoteListCmp: the compare callback of note lists, and so of every
// lookup by NoteKey.
int32_t KY_CALL noteCompare(const void *left, const void *right);

// KyGxNoteListFree.
int32_t noteListFree(NoteList noteList, int32_t *error);

}  // namespace kygx

#endif  // KYGX_NOTES_NOTE_LIST_H
