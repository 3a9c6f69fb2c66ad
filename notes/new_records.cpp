/*
 * Builds the plug-in's records and lists from the host's allocators, handing the host's error word
 * straight through. The callbacks bound when a list is created decide how its elements are later
 * compared and released, so freeing a note list also frees each note's message and intervals
 * through noteRelease.
 */
#include "new_records.h"

#include "note_list.h"

namespace kygx {

NoteItem *newNote(int32_t *error) {
  auto *note = static_cast<NoteItem *>(KyUtMemAlloc(1, sizeof(NoteItem), error));
  if (note == nullptr) return nullptr;
  // Written one by one: the record's zero fill is not relied on.
  note->status = NoteStatusInterval;
  // A placeholder: noteAddItem overwrites it before the add, so a list of two notes gives the new
  // one number 3.
  note->noteNumber = 0;
  note->suppressLabel = 0;
  note->message = nullptr;
  // With status Interval, a note without intervals or without a message stays hidden in
  // noteRetrieve.
  note->intervals = nullptr;
  return note;
}

NoteList newNoteList(int32_t *error) {
  return KyUtListCreate(noteRelease, noteCompare, KY_UT_LIST_ORDERED, error);
}

KyUtList newIntervalList(int32_t *error) {
  return KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, error);
}

IntervalItem *newInterval(IntervalBlock block, int32_t *error) {
  // The text allocator returns char *, so both branches meet as void * before the cast.
  void *memory = block == IntervalBlock::kRecord ? KyUtMemAlloc(1, sizeof(IntervalItem), error)
                                                 : KyUtMemAllocText(1, sizeof(IntervalItem), error);
  auto *interval = static_cast<IntervalItem *>(memory);
  if (interval == nullptr) return nullptr;
  interval->start = 0.0;
  interval->stop = 0.0;
  interval->mode = KY_INTERVAL_MODE;
  interval->extra = 0;
  return interval;
}

KyUtList newTextList(int32_t *error) {
  return KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, error);
}

}  // namespace kygx
