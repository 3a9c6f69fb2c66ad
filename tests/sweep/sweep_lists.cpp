#include "sweep_lists.h"

#include <cstring>

#include "kygfxutil.h"

namespace kygx::test {
namespace {

bool setMessage(NoteItem *note, const char *text) {
  int32_t error = 0;
  const std::size_t size = std::strlen(text) + 1;
  char *copy = KyUtMemAllocText(1, size, &error);
  if (copy == nullptr) return false;
  std::memcpy(copy, text, size);
  note->message = copy;
  return true;
}

bool addInterval(NoteItem *note, double start, double stop) {
  int32_t error = 0;
  auto *interval = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
  if (interval == nullptr) return false;
  *interval = {start, stop, KY_INTERVAL_MODE, 0};
  return KyUtListAdd(interval, note->intervals, &error) == 0;
}

NoteItem *addNote(NoteList list, int32_t number, int32_t status, int32_t suppressLabel) {
  int32_t error = 0;
  NoteItem *note = KyGxNoteAddItem(nullptr, list, 0, &error);
  if (note == nullptr) return nullptr;
  note->noteNumber = number;
  note->status = status;
  note->suppressLabel = suppressLabel;
  return note;
}

bool giveIntervalList(NoteItem *note) {
  int32_t error = 0;
  note->intervals = KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
  return note->intervals != nullptr;
}

}  // namespace

NoteList richList() {
  NoteList list = KyGxNoteInit();
  if (list == nullptr) return nullptr;
  NoteItem *ground = addNote(list, 7, NoteStatusInterval, 1);
  NoteItem *signal = addNote(list, 8, NoteStatusOn, 0);
  NoteItem *spare = addNote(list, 9, NoteStatusOff, 0);
  const bool built = ground != nullptr && signal != nullptr && spare != nullptr &&
                     setMessage(ground, "Ground contact") && giveIntervalList(ground) &&
                     addInterval(ground, 12.5, 250) && addInterval(ground, 600, 720.25) &&
                     setMessage(signal, "Signal lost") && giveIntervalList(spare);
  if (built) return list;
  int32_t error = 0;
  KyGxNoteListFree(list, &error);
  return nullptr;
}

}  // namespace kygx::test
