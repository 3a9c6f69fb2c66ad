#include "note_dump.h"

#include <charconv>
#include <string>

namespace kygx::test {
namespace {

// Shortest text that reads back to the same double ("250", "12.5", "1e+21").
std::string timeText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string dumpNotes(NoteList list) {
  if (list == nullptr) return "null";
  std::string out;
  int32_t error = 0;
  KyUtListRewind(list, &error);
  while (auto *note = static_cast<NoteItem *>(KyUtListNext(list, &error))) {
    // Appended piece by piece: chained operator+ on temporaries trips a false
    // -Wrestrict in GCC 12 at -O3.
    out += "#";
    out += std::to_string(note->noteNumber);
    out += " s=";
    out += std::to_string(note->status);
    out += " l=";
    out += std::to_string(note->suppressLabel);
    out += " m=";
    if (note->message != nullptr) {
      out += "\"";
      out += note->message;
      out += "\"";
    } else {
      out += "null";
    }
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
