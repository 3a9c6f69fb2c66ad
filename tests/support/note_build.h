// Test helpers that give a note its fields through the host's services, as
// the plug-in itself does.
#ifndef KYGX_TESTS_NOTE_BUILD_H
#define KYGX_TESTS_NOTE_BUILD_H

#include "note_item.h"

namespace kygx::test {

// Gives `note` (which has no message) an owned copy of `text` from the host
// allocator. False, the note unchanged, when the allocation fails.
bool giveMessage(NoteItem *note, const char *text);

// Adds the interval start..stop (mode 3, extra 0) to `note`, creating its
// interval list first when it has none. False when an allocation fails.
bool giveInterval(NoteItem *note, double start, double stop);

}  // namespace kygx::test

#endif  // KYGX_TESTS_NOTE_BUILD_H
