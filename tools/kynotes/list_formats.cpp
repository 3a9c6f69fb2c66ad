/*
 * Builds the table, JSON and CSV texts as whole strings and leaves the printing to the caller.
 * Each form goes through the sections and their notes in the order given and takes its status
 * names and times from the same helpers. A section without notes adds no row to the table or the
 * CSV, but JSON still shows it with an empty notes array.
 */
#include "list_formats.h"

#include <cmath>

#include "text_format.h"
#include "text_out.h"

namespace kynotes {
namespace {

// The columns of the table and of the CSV header, in order.
constexpr const char *kTableHeader[] = {"section", "line",    "number",   "status",
                                        "label",   "message", "intervals"};
// The order here must match the order in which csvOf joins its fields.
constexpr char kCsvHeader[] = "section,line,number,status,suppress_label,message,intervals";

std::string intervalText(const Interval &interval) {
  return notehost::formatTime(interval.start) + ".." + notehost::formatTime(interval.stop);
}

// The space goes in only once there is text before it, so none leads or trails. A note without
// intervals gives an empty string.
std::string intervalsText(const NoteRecord &note) {
  std::string text;
  for (const Interval &interval : note.intervals) {
    if (!text.empty()) text += ' ';
    text += intervalText(interval);
  }
  return text;
}

// JSON has no number for infinity or NaN, so those times go out as quoted strings; finite ones
// stay bare.
std::string jsonTime(double time) {
  return std::isfinite(time) ? notehost::formatTime(time) : jsonString(notehost::formatTime(time));
}

std::string jsonNote(const NoteRecord &note) {
  std::string out = "{\"line\": ";
  out += std::to_string(note.line);
  out += ", \"number\": ";
  out += std::to_string(note.number);
  out += ", \"status\": ";
  out += jsonString(statusName(note.status));
  out += note.suppressLabel ? ", \"suppressLabel\": true" : ", \"suppressLabel\": false";
  out += ", \"message\": ";
  // A missing message becomes null and an empty one becomes an empty string, so JSON keeps the two
  // apart.
  out += note.message ? jsonString(*note.message) : std::string("null");
  out += ", \"intervals\": [";
  for (std::size_t i = 0; i < note.intervals.size(); ++i) {
    out += i == 0 ? "[" : ", [";
    out += jsonTime(note.intervals[i].start);
    out += ", ";
    out += jsonTime(note.intervals[i].stop);
    out += "]";
  }
  out += "]}";
  return out;
}

using Row = std::vector<std::string>;

// The cells must match kTableHeader in order and number, because tableOf sizes its widths by the
// header row. A missing message is a bare dash, which a quoted message cannot be mistaken for.
Row tableRow(const ListedSection &section, const NoteRecord &note) {
  return {std::to_string(section.index),
          std::to_string(note.line),
          std::to_string(note.number),
          statusName(note.status),
          note.suppressLabel ? "on" : "off",
          note.message ? notehost::quoteText(*note.message) : "-",
          intervalsText(note)};
}

}  // namespace

std::string tableOf(const std::vector<ListedSection> &sections) {
  std::vector<Row> rows{Row(std::begin(kTableHeader), std::end(kTableHeader))};
  for (const ListedSection &section : sections) {
    for (const NoteRecord &note : section.notes) rows.push_back(tableRow(section, note));
  }
  // The header is a row like the others, so its titles count towards the widths and it is printed
  // even when there are no notes. Widths are in bytes.
  std::vector<std::size_t> widths(rows[0].size(), 0);
  for (const Row &row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string out;
  for (const Row &row : rows) {
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) {
      text += row[i];
      // Pads to the widest cell plus two spaces: where "Interval" makes the status column 8 wide,
      // "On" gets 8 - 2 + 2 = 8 spaces. The last cell gets none.
      if (i + 1 < row.size()) text.append(widths[i] - row[i].size() + 2, ' ');
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out += text + "\n";
  }
  return out;
}

std::string jsonOf(const std::string &file, const std::vector<ListedSection> &sections) {
  std::string out = "{\"file\": ";
  out += jsonString(file);
  out += ", \"sections\": [";
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const ListedSection &section = sections[s];
    // The comma comes before every section but the first, since JSON allows none after the last.
    out += s == 0 ? "\n  {\"section\": " : ",\n  {\"section\": ";
    out += std::to_string(section.index);
    out += ", \"line\": ";
    out += std::to_string(section.line);
    out += section.closed ? ", \"closed\": true" : ", \"closed\": false";
    out += ", \"notes\": [";
    for (std::size_t n = 0; n < section.notes.size(); ++n) {
      out += n == 0 ? "\n    " : ",\n    ";
      out += jsonNote(section.notes[n]);
    }
    out += section.notes.empty() ? "]}" : "\n  ]}";
  }
  out += sections.empty() ? "]}\n" : "\n]}\n";
  return out;
}

std::string csvOf(const std::vector<ListedSection> &sections) {
  std::string out = std::string(kCsvHeader) + "\r\n";
  for (const ListedSection &section : sections) {
    for (const NoteRecord &note : section.notes) {
      // Only the message is free text, so it alone goes through csvField. A missing message and an
      // empty one give the same field here.
      out += std::to_string(section.index) + "," + std::to_string(note.line) + "," +
             std::to_string(note.number) + "," + statusName(note.status) + "," +
             (note.suppressLabel ? "1" : "0") + "," + csvField(note.message.value_or("")) + "," +
             intervalsText(note) + "\r\n";
    }
  }
  return out;
}

}  // namespace kynotes
