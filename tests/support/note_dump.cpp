#include "note_dump.h"

#include <cstdio>
#include <string>

namespace kygx::test {
namespace {

// Shortest text that reads back to the same double.
std::string timeText(double value) {
  char buffer[64];
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    double back = 0;
    if (std::sscanf(buffer, "%lf", &back) == 1 && back == value) break;
  }
  return buffer;
}

}  // namespace

std::string dumpNotes(NoteList list) {
  if (list == nullptr) return "null";
  std::string out;
  int32_t error = 0;
  KyUtListRewind(list, &error);
  while (auto *note = static_cast<NoteItem *>(KyUtListNext(list, &error))) {
    out += "#" + std::to_string(note->noteNumber) + " s=" + std::to_string(note->status) +
           " l=" + std::to_string(note->suppressLabel) + " m=";
    out += note->message ? "\"" + std::string(note->message) + "\"" : std::string("null");
    out += " i=";
    if (note->intervals == nullptr) {
      out += "null";
    } else {
      out += "[";
      KyUtListRewind(note->intervals, &error);
      bool first = true;
      while (auto *iv = static_cast<IntervalItem *>(KyUtListNext(note->intervals, &error))) {
        if (!first) out += ",";
        first = false;
        out += timeText(iv->start) + ".." + timeText(iv->stop);
      }
      out += "]";
    }
    out += "\n";
  }
  return out;
}

}  // namespace kygx::test
