// A note as the reader left it, copied out of the plug-in's list with the
// place it was read from: what list and timeline show.
#ifndef KYNOTES_NOTE_RECORD_H
#define KYNOTES_NOTE_RECORD_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "note_item.h"

namespace kynotes {

struct Interval {
  double start = 0;
  double stop = 0;
};

struct NoteRecord {
  int64_t line = 0;  // the line of the note's BEGIN NOTE
  int32_t number = 0;
  int32_t status = NoteStatusInterval;
  bool suppressLabel = false;
  std::optional<std::string> message;  // none: the note has no message
  std::vector<Interval> intervals;     // in the order of its interval list
};

// Copies `note` (its intervals through the host's list walk).
NoteRecord recordOf(const NoteItem &note, int64_t line);

// Why a note can never show, or null when it can: no message, status
// Interval without an interval, or only intervals that start after they stop.
// (A note that is Off is meant not to show: it is not counted here.)
const char *neverShowsReason(const NoteRecord &note);

// The status as the writer writes it: On, Off or Interval.
const char *statusName(int32_t status);

// True when both lists hold the same notes, field by field, in one order;
// `difference` then names the first note that differs.
bool sameNotes(NoteList left, NoteList right, std::string &difference);

}  // namespace kynotes

#endif  // KYNOTES_NOTE_RECORD_H
