// A note's description, and the one way the test suites and the benchmarks
// build notes from it: through the plug-in's exports and the host's services,
// as the plug-in's own commands and readers build them. Free of GoogleTest,
// so that the benchmarks use it too; each function reports a host allocation
// that fails through its result.
#ifndef KYGX_TESTS_SUPPORT_NOTE_DESCRIPTION_H
#define KYGX_TESTS_SUPPORT_NOTE_DESCRIPTION_H

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "kygfxutil.h"

namespace kygx::test {

// What a note holds. A note gets an interval list when `intervals` is not
// empty, or an empty one when `intervalList` is set.
struct NoteDescription {
  std::optional<int32_t> number = std::nullopt;  // unset: the number KyGxNoteAddItem gave it
  int32_t status = NoteStatusInterval;
  int32_t suppressLabel = 0;
  const char *message = nullptr;                          // copied; null: no message
  std::vector<std::pair<double, double>> intervals = {};  // start, stop (mode 3, extra 0)
  bool intervalList = false;
};

// Gives `note`, which has no message and no interval list, the fields of
// `desc`: an owned copy of the message from the host allocator, and the
// intervals in a list of its own. False when a host allocation fails; what
// was given by then stays with the note.
bool describeNote(NoteItem *note, const NoteDescription &desc);

// Appends a note to `list` with KyGxNoteAddItem and gives it `desc`. Null
// when a host allocation fails; a note that was added by then stays in the
// list, which owns it.
NoteItem *addNote(NoteList list, const NoteDescription &desc);

// Appends a note for each of `descs` to `list`, in order; false at the first
// that cannot be built.
bool addNotes(NoteList list, const std::vector<NoteDescription> &descs);

// A new note list from KyGxNoteInit holding `descs` in order, as the host
// would hold it; destroyed with KyGxNoteListFree. Null, nothing left behind,
// when a host allocation fails.
NoteList makeNoteList(const std::vector<NoteDescription> &descs);

}  // namespace kygx::test

#endif  // KYGX_TESTS_SUPPORT_NOTE_DESCRIPTION_H
