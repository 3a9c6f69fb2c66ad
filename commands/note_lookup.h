// Finding and removing notes by number, through a NoteKey on the stack.
#ifndef KYGX_COMMANDS_NOTE_LOOKUP_H
#define KYGX_COMMANDS_NOTE_LOOKUP_H

#include <cstdint>
#include <optional>

#include "note_item.h"

namespace kygx {

// Returns the first note of `list` numbered `number`, or null.
NoteItem *findNoteByNumber(NoteList list, int32_t number, int32_t *error);

// The same for a number that may be none (one beyond the 32-bit range),
// which finds nothing without asking the list.
inline NoteItem *findNoteByNumber(NoteList list, std::optional<int32_t> number, int32_t *error) {
  return number ? findNoteByNumber(list, *number, error) : nullptr;
}

// Removes the first note numbered `number` and releases it through the list;
// the host's list service reports a missing note through `error`.
void removeNoteByNumber(NoteList list, int32_t number, int32_t *error);

}  // namespace kygx

#endif  // KYGX_COMMANDS_NOTE_LOOKUP_H
