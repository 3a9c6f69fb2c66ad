// The forms in which list writes a file's notes: an aligned table for
// people, one JSON document, or CSV with a header row.
#ifndef KYNOTES_LIST_FORMATS_H
#define KYNOTES_LIST_FORMATS_H

#include <string>
#include <vector>

#include "note_record.h"

namespace kynotes {

// One section's notes as list shows them.
struct ListedSection {
  int index = 0;
  int64_t line = 0;
  bool closed = false;
  std::vector<NoteRecord> notes;
};

// The table: a header row, then a row per note; messages quoted and escaped
// as notehost prints them, intervals as START..STOP.
std::string tableOf(const std::vector<ListedSection> &sections);

// One JSON document: {"file": ..., "sections": [{"section", "line",
// "closed", "notes": [{"line", "number", "status", "suppressLabel",
// "message", "intervals": [[start, stop], ...]}]}]}. A note without a
// message has "message": null; a time that is no finite number is the
// string "inf", "-inf" or "nan".
std::string jsonOf(const std::string &file, const std::vector<ListedSection> &sections);

// CSV by RFC 4180 (CR LF line ends): the header
// section,line,number,status,suppress_label,message,intervals and a row per
// note; intervals as START..STOP separated by spaces.
std::string csvOf(const std::vector<ListedSection> &sections);

}  // namespace kynotes

#endif  // KYNOTES_LIST_FORMATS_H
