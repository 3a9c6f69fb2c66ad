#include "note_record.h"

#include <cstring>

namespace kynotes {
namespace {

// The interval list's items in walk order; empty for a null list.
std::vector<Interval> intervalsOf(KyUtList intervals) {
  std::vector<Interval> items;
  if (intervals == nullptr) return items;
  int32_t error = 0;
  KyUtListRewind(intervals, &error);
  while (auto *item = static_cast<const IntervalItem *>(KyUtListNext(intervals, &error))) {
    items.push_back({item->start, item->stop});
  }
  return items;
}

// Times compared as the bits they are, so that a NaN matches itself and
// -0 does not match 0: a rewrite must give back exactly what was read.
bool sameTime(double left, double right) {
  return std::memcmp(&left, &right, sizeof left) == 0;
}

// The first field in which the two notes differ, or null when none does.
const char *differingField(const NoteRecord &left, const NoteRecord &right) {
  if (left.number != right.number) return "number";
  if (left.status != right.status) return "status";
  if (left.suppressLabel != right.suppressLabel) return "suppress-label flag";
  if (left.message != right.message) return "message";
  if (left.intervals.size() != right.intervals.size()) return "intervals";
  for (std::size_t i = 0; i < left.intervals.size(); ++i) {
    if (!sameTime(left.intervals[i].start, right.intervals[i].start) ||
        !sameTime(left.intervals[i].stop, right.intervals[i].stop)) {
      return "interval times";
    }
  }
  return nullptr;
}

// The notes of a list in walk order.
std::vector<NoteRecord> recordsOf(NoteList list) {
  std::vector<NoteRecord> records;
  if (list == nullptr) return records;
  int32_t error = 0;
  KyUtListRewind(list, &error);
  while (auto *note = static_cast<const NoteItem *>(KyUtListNext(list, &error))) {
    records.push_back(recordOf(*note, 0));
  }
  return records;
}

}  // namespace

NoteRecord recordOf(const NoteItem &note, int64_t line) {
  NoteRecord record;
  record.line = line;
  record.number = note.noteNumber;
  record.status = note.status;
  record.suppressLabel = note.suppressLabel != 0;
  if (note.message != nullptr) record.message = std::string(note.message);
  record.intervals = intervalsOf(note.intervals);
  return record;
}

const char *neverShowsReason(const NoteRecord &note) {
  if (!note.message) return "it has no message";
  if (note.status != NoteStatusInterval) return nullptr;
  if (note.intervals.empty()) return "its status is Interval and it has no interval";
  for (const Interval &interval : note.intervals) {
    if (interval.start <= interval.stop) return nullptr;
  }
  return "every interval of it starts after it stops";
}

const char *statusName(int32_t status) {
  if (status == NoteStatusOn) return "On";
  if (status == NoteStatusOff) return "Off";
  return "Interval";
}

bool sameNotes(NoteList left, NoteList right, std::string &difference) {
  const std::vector<NoteRecord> a = recordsOf(left);
  const std::vector<NoteRecord> b = recordsOf(right);
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    if (const char *field = differingField(a[i], b[i])) {
      difference = "the " + std::string(field) + " of note " + std::to_string(a[i].number) +
                   " would read back otherwise";
      return false;
    }
  }
  if (a.size() != b.size()) {
    difference = std::to_string(a.size()) + " notes would read back as " + std::to_string(b.size());
    return false;
  }
  return true;
}

}  // namespace kynotes
