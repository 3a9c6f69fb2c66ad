// The display and time queries behind KyGxNoteRetrieve, KyGxNoteSupressLabel,
// KyGxNoteInquireDraw and KyGxNoteUpdateEpoch.
#ifndef KYGX_NOTES_NOTE_DISPLAY_H
#define KYGX_NOTES_NOTE_DISPLAY_H

#include <cstddef>

#include "note_item.h"

namespace kygx {

// Capacity of the display text block: 1022 characters plus the terminator.
inline constexpr std::size_t kNoteTextCapacity = 1023;

// Returns the text shown at the current animation time (" " then "\n" and
// the message of each shown note), owned by the caller, or null when no note
// shows or the text block cannot be allocated. Sets the library's
// last-suppress-label flag. Text beyond 1022 characters is cut. `error` goes
// to the walk's KyUtListNext and KyUtTimeInIntervals calls only.
char *noteRetrieve(NoteList noteList, int32_t *error);

// Returns 1 when the latest noteRetrieve showed a note with suppressLabel set.
int32_t noteSuppressLabel();

// Returns 1 when some note has status Interval, else 0 (also for null).
// `error` goes to the walk's KyUtListNext calls only.
int32_t noteInquireDraw(NoteList noteList, int32_t *error);

// Shifts every interval of every note by the host's epoch-change word.
// `error` is 0 on entry, goes to the walk, and ends as the word of the
// rewind and the shifts.
void noteUpdateEpoch(NoteList noteList, int32_t epochChange, int32_t *error);

}  // namespace kygx

#endif  // KYGX_NOTES_NOTE_DISPLAY_H
