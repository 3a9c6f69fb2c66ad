// The display and time queries behind KyGxNoteRetrieve, KyGxNoteSupressLabel,
// KyGxNoteInquireDraw and KyGxNoteUpdateEpoch. Each function does what its
// export's contract in kygfxutil.h says.
#ifndef KYGX_NOTES_NOTE_DISPLAY_H
#define KYGX_NOTES_NOTE_DISPLAY_H

#include "note_item.h"

namespace kygx {

// KyGxNoteRetrieve, in a block of KYGX_NOTE_TEXT_CAPACITY bytes. It sets
// the flag that noteSuppressLabel returns, the plug-in's only state kept
// between calls.
char *noteRetrieve(NoteList noteList, int32_t *error);

// KyGxNoteSupressLabel.
int32_t noteSuppressLabel();

// KyGxNoteInquireDraw.
int32_t noteInquireDraw(NoteList noteList, int32_t *error);

// KyGxNoteUpdateEpoch.
void noteUpdateEpoch(NoteList noteList, int32_t epochChange, int32_t *error);

}  // namespace kygx

#endif  // KYGX_NOTES_NOTE_DISPLAY_H
