#include "interval_pairs.h"

#include "new_records.h"

namespace kygx {
namespace {

// Appends start..stop to the note's intervals. When the interval list or the
// interval cannot be allocated the note is as it was: an interval list
// created here is released again.
bool appendInterval(NoteItem &note, const char *startText, const char *stopText, int32_t dateFormat,
                    int32_t *error) {
  const bool createdList = note.intervals == nullptr;
  if (createdList) {
    note.intervals = newIntervalList(error);
    if (note.intervals == nullptr) return false;
  }
  IntervalItem *interval = newInterval(IntervalBlock::kRecord, error);
  if (interval != nullptr) {
    // Conversion errors are not examined: the interval keeps what came back.
    interval->start = KyUtTextToTime(startText, dateFormat, error);
    interval->stop = KyUtTextToTime(stopText, dateFormat, error);
    giveToList(interval, note.intervals, error);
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
