// Finding and removing notes by number, through a NoteKey on the stack.
#ifndef KYGX_COMMANDS_NOTE_LOOKUP_H
#define KYGX_COMMANDS_NOTE_LOOKUP_H

#include <cstdint>

#include "note_item.h"

namespace kygx {

// Returns the first note of `list` numbered `number`, or null.
NoteItem *findNoteByNumber(NoteList list, int32_t number, int32_t *error);

// Removes the first note numbered `number` and releases it through the list;
// the host's list service reports a missing note through `error`.
void removeNoteByNumber(NoteList list, int32_t number, int32_t *error);

}  // namespace kygx

#endif  // KYGX_COMMANDS_NOTE_LOOKUP_H
