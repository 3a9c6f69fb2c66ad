/*
 * Builds note lists from plain descriptions, using the host's own allocator and lists. Control
 * runs from the whole list to each note and then to its fields, and a failed allocation stops the
 * work and passes back up as false or null. Only the outermost step frees the list; the inner ones
 * leave a partly filled note where it is.
 */
#include "note_description.h"

#include <cstring>

#include "ky_host.h"

namespace kygx::test {
namespace {

bool giveMessage(NoteItem *note, const char *text) {
  int32_t error = 0;
  const std::size_t size = std::strlen(text) + 1;
  char *copy = KyUtMemAllocText(1, size, &error);
  if (copy == nullptr) return false;
  std::memcpy(copy, text, size);
  note->message = copy;
  return true;
}

bool giveIntervalList(NoteItem *note) {
  int32_t error = 0;
  note->intervals = KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
  return note->intervals != nullptr;
}

// The note must already have its interval list, since this adds to it without a check.
bool giveInterval(NoteItem *note, double start, double stop) {
  int32_t error = 0;
  auto *interval = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
  if (interval == nullptr) return false;
  *interval = {start, stop, KY_INTERVAL_MODE, 0};
  KyUtListAdd(interval, note->intervals, &error);  // the list owns it, as in the plug-in
  return true;
}

}  // namespace

bool describeNote(NoteItem *note, const NoteDescription &desc) {
  // Without a number in the description, the note keeps the one it has.
  if (desc.number) note->noteNumber = *desc.number;
  note->status = desc.status;
  note->suppressLabel = desc.suppressLabel;
  if (desc.message != nullptr && !giveMessage(note, desc.message)) return false;
  // A description can ask for a list with no intervals in it, which differs from having no list.
  if (!desc.intervalList && desc.intervals.empty()) return true;
  if (!giveIntervalList(note)) return false;
  for (const auto &[start, stop] : desc.intervals) {
    if (!giveInterval(note, start, stop)) return false;
  }
  return true;
}

NoteItem *addNote(NoteList list, const NoteDescription &desc) {
  int32_t error = 0;
  NoteItem *note = KyGxNoteAddItem(nullptr, list, 0, &error);
  // On failure the new note stays in `list`, so null does not mean the list is unchanged.
  if (note == nullptr || !describeNote(note, desc)) return nullptr;
  return note;
}

bool addNotes(NoteList list, const std::vector<NoteDescription> &descs) {
  for (const NoteDescription &desc : descs) {
    if (addNote(list, desc) == nullptr) return false;
  }
  return true;
}

NoteList makeNoteList(const std::vector<NoteDescription> &descs) {
  NoteList list = KyGxNoteInit();
  // Returns early both for a null list and for a complete one; what follows handles only a partly
  // filled list.
  if (list == nullptr || addNotes(list, descs)) return list;
  int32_t error = 0;
  KyGxNoteListFree(list, &error);
  return nullptr;
}

}  // namespace kygx::test
