#include "sweep_lists.h"

#include "kygfxutil.h"
#include "note_build.h"

namespace kygx::test {
namespace {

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
                     giveMessage(ground, "Ground contact") && giveIntervalList(ground) &&
                     giveInterval(ground, 12.5, 250) && giveInterval(ground, 600, 720.25) &&
                     giveMessage(signal, "Signal lost") && giveIntervalList(spare);
  if (built) return list;
  int32_t error = 0;
  KyGxNoteListFree(list, &error);
  return nullptr;
}

}  // namespace kygx::test
