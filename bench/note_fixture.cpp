#include "note_fixture.h"

#include <cstdio>
#include <cstring>

namespace kygx::bench {

std::string messageFor(int32_t number) {
  char head[kMessageLength + 1] = {};
  std::snprintf(head, sizeof head, "Note %d passes the ground station", number);
  std::string text(head);
  text.resize(kMessageLength, '.');
  return text;
}

bool setMessage(NoteItem *note, const std::string &text) {
  int32_t error = 0;
  char *copy = KyUtMemAllocText(1, text.size() + 1, &error);
  if (copy == nullptr) return false;
  std::memcpy(copy, text.c_str(), text.size() + 1);
  note->message = copy;
  return true;
}

bool addInterval(NoteItem *note, double start, double stop) {
  int32_t error = 0;
  if (note->intervals == nullptr) {
    note->intervals =
        KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
    if (note->intervals == nullptr) return false;
  }
  auto *interval = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
  if (interval == nullptr) return false;
  interval->start = start;
  interval->stop = stop;
  interval->mode = KY_INTERVAL_MODE;
  interval->extra = 0;
  if (KyUtListAdd(interval, note->intervals, &error) != 0) {
    KyUtMemFree(interval, &error);
    return false;
  }
  return true;
}

}  // namespace kygx::bench
