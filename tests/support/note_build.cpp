/*
 * Fills in a note's message and intervals with memory and lists from the host's services,
 * reporting a failed allocation as false.
 */
#include "note_build.h"

#include <cstring>

namespace kygx::test {

bool giveMessage(NoteItem *note, const char *text) {
  int32_t error = 0;
  // Includes the terminator, which the copy must bring along because a text block is not
  // zero-filled.
  const std::size_t size = std::strlen(text) + 1;
  char *copy = KyUtMemAllocText(1, size, &error);
  if (copy == nullptr) return false;
  std::memcpy(copy, text, size);
  note->message = copy;
  return true;
}

bool giveInterval(NoteItem *note, double start, double stop) {
  int32_t error = 0;
  if (note->intervals == nullptr) {
    note->intervals =
        KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
    if (note->intervals == nullptr) return false;
  }
  // If this fails, a list created just above stays on the note.
  auto *interval = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
  if (interval == nullptr) return false;
  *interval = {start, stop, KY_INTERVAL_MODE, 0};
  KyUtListAdd(interval, note->intervals, &error);  // the list owns it, as in the plug-in
  return true;
}

}  // namespace kygx::test
