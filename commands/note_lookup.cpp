/*
 * Wraps a number in a temporary key, by which the host's list finds or removes the matching note.
 */
#include "note_lookup.h"

namespace kygx {
namespace {

NoteKey keyFor(int32_t number) {
  NoteKey key{};  // only noteNumber is read
  key.noteNumber = number;
  return key;
}

}  // namespace

NoteItem *findNoteByNumber(NoteList list, int32_t number, int32_t *error) {
  const NoteKey key = keyFor(number);
  return static_cast<NoteItem *>(KyUtListFind(&key, list, error));
}

// Callers learn the result only from `error`: labelDelete and removeNote redraw when it is 0.
void removeNoteByNumber(NoteList list, int32_t number, int32_t *error) {
  const NoteKey key = keyFor(number);
  KyUtListRemove(&key, list, error);
}

}  // namespace kygx
