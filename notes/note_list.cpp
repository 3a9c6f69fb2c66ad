#include "note_list.h"

#include "host_memory.h"
#include "new_records.h"

namespace kygx {

NoteList noteInit() {
  int32_t error = 0;  // the creation's word is neither examined nor reported
  return newNoteList(&error);
}

NoteItem *noteAddItem(KyObject, NoteList noteList, int32_t, int32_t *error) {
  int32_t local = 0;
  // A list made here could never reach the caller, so a null list adds nothing.
  if (noteList == nullptr) {
    *error = local;
    return nullptr;
  }
  NoteItem *note = newNote(&local);
  if (note == nullptr) {
    *error = local;  // the host's failure word
    return nullptr;
  }
  // Counted before the add; the count plus one in the host's 32-bit
  // arithmetic, so a count of INT32_MAX gives INT32_MIN instead of overflowing.
  const auto count = static_cast<uint32_t>(KyUtListCount(noteList, &local));
  note->noteNumber = static_cast<int32_t>(count + 1u);
  giveToList(note, noteList, &local);
  *error = local;
  return note;
}

void KY_CALL noteRelease(void *note, int32_t *error) {
  if (note == nullptr) {
    *error = 0;
    return;
  }
  int32_t local = 0;
  auto *item = static_cast<NoteItem *>(note);
  if (item->intervals != nullptr) {
    KyUtListFree(item->intervals, &local);  // releases each interval, then the list
    item->intervals = nullptr;
  }
  releaseAndForget(item->message, &local);
  releaseAndForget(note, &local);  // forgets this callback's own variable
  *error = local;
}

int32_t KY_CALL noteCompare(const void *left, const void *right) {
  const int32_t a = static_cast<const NoteItem *>(left)->noteNumber;
  const int32_t b = static_cast<const NoteItem *>(right)->noteNumber;
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

int32_t noteListFree(NoteList noteList, int32_t *error) {
  if (noteList == nullptr) {
    *error = 0;
    return 0;
  }
  int32_t local = 0;
  const int32_t result = KyUtListFree(noteList, &local);
  *error = local;
  return result;
}

}  // namespace kygx
