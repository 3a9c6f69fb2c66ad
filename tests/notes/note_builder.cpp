#include "note_builder.h"

#include <cstring>

namespace kygx::test {

void setMessage(NoteItem *note, const char *text) {
  int32_t error = 0;
  const std::size_t size = std::strlen(text) + 1;
  char *copy = KyUtMemAllocText(1, size, &error);
  ASSERT_NE(copy, nullptr);
  std::memcpy(copy, text, size);
  note->message = copy;
}

void addInterval(NoteItem *note, double start, double stop) {
  int32_t error = 0;
  if (note->intervals == nullptr) {
    note->intervals =
        KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
    ASSERT_NE(note->intervals, nullptr);
  }
  auto *interval = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
  ASSERT_NE(interval, nullptr);
  interval->start = start;
  interval->stop = stop;
  interval->mode = KY_INTERVAL_MODE;
  interval->extra = 0;
  KyUtListAdd(interval, note->intervals, &error);
}

NoteItem *addNote(NoteList list, const NoteSpec &spec) {
  int32_t error = 0;
  NoteItem *note = KyGxNoteAddItem(nullptr, list, 0, &error);
  if (note == nullptr) {
    ADD_FAILURE() << "KyGxNoteAddItem failed";
    return nullptr;
  }
  note->status = spec.status;
  note->suppressLabel = spec.suppressLabel;
  if (spec.message != nullptr) setMessage(note, spec.message);
  for (const auto &[start, stop] : spec.intervals) addInterval(note, start, stop);
  return note;
}

void setAnimationTime(double time) {
  KyUtAnimState()->currentTime = time;
}

void NoteListTest::SetUp() {
  LeakCheckedTest::SetUp();
  list_ = KyGxNoteInit();
  ASSERT_NE(list_, nullptr);
}

void NoteListTest::TearDown() {
  int32_t error = 0;
  KyGxNoteListFree(list_, &error);
  list_ = nullptr;
  LeakCheckedTest::TearDown();
}

void NoteListTest::addNotes(const std::vector<NoteSpec> &specs) {
  for (const auto &spec : specs) addNote(list_, spec);
}

}  // namespace kygx::test
