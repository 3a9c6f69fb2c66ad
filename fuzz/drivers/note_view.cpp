/*
 * Turns a live note list into plain values that can be compared after the list has changed or been
 * freed. viewNotes takes the copy and render makes it a text for comparison and reports.
 * afterRoundTrip predicts, from such a copy alone, what saving and loading will give, and
 * savesStably tells whether a second save can be expected to match the first.
 */
#include "note_view.h"

#include <cstdio>
#include <cstdlib>

namespace kygx::fuzz {
namespace {

// The writer's text of a time ("%f"); empty when it cannot be formatted.
std::string fixedText(double value) {
  // The first call only measures, as a large double can need over 300 characters. 0.1 gives
  // "0.100000", length 8, so 9 bytes are reserved for the NUL and the last one is dropped again.
  const int length = std::snprintf(nullptr, 0, "%f", value);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), "%f", value);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

double readBack(const std::string &text) {
  return std::strtod(text.c_str(), nullptr);
}

// Quotes and backslashes are escaped as well, so a message cannot imitate the rendering's own
// syntax. A line end becomes \x0A.
void appendEscaped(std::string &out, const std::string &text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F || c == '\\' || c == '"') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(byte));
      out += escape;
    } else {
      out += c;
    }
  }
}

void appendTime(std::string &out, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", value);
  out += text;
}

// A message as the reader takes it back from its written line.
std::string messageReadBack(const std::string &message) {
  std::string written = message;
  for (char &c : written) {
    if (c == '\n' || c == '\r' || c == '\x1A') c = ' ';
  }
  // Runs after the replacement, so a leading line end is stripped as a blank: "\n hi" gives "hi".
  // The limit applies to what remains.
  std::size_t begin = 0;
  while (begin < written.size() && (written[begin] == ' ' || written[begin] == '\t')) ++begin;
  return written.substr(begin, kReadBackLimit);
}

}  // namespace

ListView viewNotes(NoteList list) {
  ListView view;
  if (list == nullptr) return view;
  view.isNull = false;
  int32_t error = 0;
  KyUtListRewind(list, &error);
  while (const auto *note = static_cast<const NoteItem *>(KyUtListNext(list, &error))) {
    NoteView item;
    item.number = note->noteNumber;
    item.status = note->status;
    item.suppressLabel = note->suppressLabel;
    item.hasMessage = note->message != nullptr;
    if (item.hasMessage) item.message = note->message;
    item.hasIntervals = note->intervals != nullptr;
    if (item.hasIntervals) {
      // Each interval list has its own cursor, so this walk leaves the outer one in place.
      KyUtListRewind(note->intervals, &error);
      while (const auto *interval =
                 static_cast<const IntervalItem *>(KyUtListNext(note->intervals, &error))) {
        item.intervals.push_back(
            {interval->start, interval->stop, interval->mode, interval->extra});
      }
    }
    view.notes.push_back(std::move(item));
  }
  return view;
}

std::string render(const ListView &view) {
  if (view.isNull) return "null";
  std::string out;
  for (const NoteView &note : view.notes) {
    // Appended piece by piece: chained operator+ on temporaries trips a false
    // -Wrestrict in GCC 12 at -O3.
    out += "#";
    out += std::to_string(note.number);
    out += " s=";
    out += std::to_string(note.status);
    out += " l=";
    out += std::to_string(note.suppressLabel);
    out += " m=";
    if (note.hasMessage) {
      out += "\"";
      appendEscaped(out, note.message);
      out += "\"";
    } else {
      out += "null";
    }
    out += " i=";
    // Null and empty interval lists render differently, as "null" and "[]", so a change from one
    // to the other is noticed.
    if (!note.hasIntervals) {
      out += "null\n";
      continue;
    }
    out += "[";
    for (std::size_t i = 0; i < note.intervals.size(); ++i) {
      const IntervalView &interval = note.intervals[i];
      if (i != 0) out += ",";
      appendTime(out, interval.start);
      out += "..";
      appendTime(out, interval.stop);
      out += " ";
      out += std::to_string(interval.mode);
      out += "/";
      out += std::to_string(interval.extra);
    }
    out += "]\n";
  }
  return out;
}

ListView afterRoundTrip(const ListView &view) {
  ListView back;
  back.isNull = false;
  for (const NoteView &note : view.notes) {
    NoteView item;
    item.number = note.number;
    item.status = note.status >= 0 && note.status <= 2 ? note.status : 0;
    item.suppressLabel = note.suppressLabel != 0 ? 1 : 0;
    // A note without a message leaves its line empty, which reads back as
    // the empty message.
    item.hasMessage = true;
    if (note.hasMessage) item.message = messageReadBack(note.message);
    item.hasIntervals = note.hasIntervals && !note.intervals.empty();
    if (item.hasIntervals) {
      for (const IntervalView &interval : note.intervals) {
        // Formatting and parsing repeat the file's rounding: 0.1234567 becomes 0.123457. Mode and
        // extra do not survive, so fixed values are expected.
        item.intervals.push_back({readBack(fixedText(interval.start)),
                                  readBack(fixedText(interval.stop)), KY_INTERVAL_MODE, 0});
      }
    }
    back.notes.push_back(std::move(item));
  }
  return back;
}

bool savesStably(const ListView &view) {
  for (const NoteView &note : view.notes) {
    // Comparing sizes is enough: replacing line ends keeps the length and writes the same bytes
    // again, while stripping or cutting shortens the message.
    if (note.hasMessage && messageReadBack(note.message).size() != note.message.size()) {
      return false;
    }
  }
  return true;
}

}  // namespace kygx::fuzz
