#include "interval_pairs.h"

#include "host_memory.h"

namespace kygx {
namespace {

// Appends start..stop to the note's intervals. When the interval list or the
// interval cannot be allocated the note is as it was: an interval list
// created here is released again.
bool appendInterval(NoteItem &note, const char *startText, const char *stopText, int32_t dateFormat,
                    int32_t *error) {
  const bool createdList = note.intervals == nullptr;
  if (createdList) {
    note.intervals = KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, error);
    if (note.intervals == nullptr) return false;
  }
  auto *interval = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), error));
  if (interval != nullptr) {
    interval->extra = 0;
    // Conversion errors are not examined: the interval keeps what came back.
    interval->start = KyUtTextToTime(startText, dateFormat, error);
    interval->stop = KyUtTextToTime(stopText, dateFormat, error);
    interval->mode = KY_INTERVAL_MODE;
    KyUtListAdd(interval, note.intervals, error);  // the list owns it; result not examined
    return true;
  }
  if (createdList) {
    KyUtListFree(note.intervals, error);
    note.intervals = nullptr;
  }
  return false;
}

}  // namespace

bool appendIntervalPairs(TokenCursor &cursor, NoteItem &note, int32_t count, int32_t dateFormat,
                         int32_t *error) {
  // Each pass reads on from the cursor: the rest of the text after the last.
  for (int32_t added = 0;;) {
    char *start = cursor.quoted();
    cursor.quoted();  // the separator between start and stop
    char *stop = cursor.quoted();
    char *trailing = cursor.quoted();
    if (start == nullptr || stop == nullptr) return false;
    if (!appendInterval(note, start, stop, dateFormat, error)) return false;
    ++added;
    if (trailing == nullptr || added >= count) return true;
  }
}

}  // namespace kygx
