#include "section_data.h"

#include <charconv>

#include "note_description.h"
#include "note_fixture.h"

namespace kygx::bench {
namespace {

// The notes' times repeat after this many notes, so that a note's block has
// the same size in a section of any length and the cost per note of a long
// section is not that of longer numbers.
constexpr std::size_t kTimeCycle = 1000;

// Room a note block of the benchmark's notes takes, with some to spare.
constexpr std::size_t kBlockReserve = 1024;

// Room for one number text: a sign, the 309 integer digits of the largest
// double, the point and six decimals, with some to spare.
constexpr std::size_t kNumberCapacity = 320;

// Capacity of the reference scan's token buffer: 79 characters plus the
// terminator.
constexpr std::size_t kTokenCapacity = 80;

// Appends a string literal without its terminator.
template <std::size_t N>
void appendLiteral(std::string &out, const char (&text)[N]) {
  out.append(text, N - 1);
}

void appendInt(std::string &out, int32_t value) {
  char text[kNumberCapacity];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, result.ptr);
}

// Fixed-point with six decimals, as "%f" writes it in the C locale.
void appendFixed6(std::string &out, double value) {
  char text[kNumberCapacity];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
  out.append(text, result.ptr);
}

// Appends the note's block in the section's format: the same bytes as the
// format strings "\t\t\tBegin Note\n", "\t\t\t\tNoteNumber \t\t\t%d\n", ...
// "\t\t\t\t%f %f \n" ... "\t\t\tEnd Note\n" give, each number converted once
// and every piece copied once.
void appendBlock(const PlainNote &note, std::string &out) {
  appendLiteral(out, "\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t");
  appendInt(out, note.number);
  if (note.status == NoteStatusOn) {
    appendLiteral(out, "\n\t\t\t\tStatus \t\t\tOn\n");
  } else if (note.status == NoteStatusOff) {
    appendLiteral(out, "\n\t\t\t\tStatus \t\t\tOff\n");
  } else {
    appendLiteral(out, "\n\t\t\t\tStatus \t\t\tInterval\n");
  }
  if (note.suppressLabel != 0) {
    appendLiteral(out, "\t\t\t\tSuppressLabel \t\tOn\n\t\t\t\tMessage \t\t\t");
  } else {
    appendLiteral(out, "\t\t\t\tSuppressLabel \t\tOff\n\t\t\t\tMessage \t\t\t");
  }
  out.append(note.message);
  appendLiteral(out, "\n\t\t\t\tBegin Intervals\n");
  for (const IntervalItem &interval : note.intervals) {
    appendLiteral(out, "\t\t\t\t");
    appendFixed6(out, interval.start);
    out.push_back(' ');
    appendFixed6(out, interval.stop);
    appendLiteral(out, " \n");
  }
  appendLiteral(out, "\t\t\t\tEnd Intervals\n\t\t\tEnd Note\n");
}

}  // namespace

std::vector<PlainNote> makeSection(std::size_t count) {
  std::vector<PlainNote> notes(count);
  for (std::size_t i = 0; i < count; ++i) {
    PlainNote &note = notes[i];
    note.number = static_cast<int32_t>(i + 1);
    note.status = static_cast<int32_t>(i % 3);  // Interval, On, Off in turn
    note.suppressLabel = static_cast<int32_t>(i % 2);
    note.message = messageFor(note.number);
    const double base = static_cast<double>(i % kTimeCycle) * 3.25;
    for (std::size_t k = 0; k < kSectionIntervals; ++k) {
      IntervalItem &interval = note.intervals[k];
      interval.start = base + static_cast<double>(k) * 1000.125;
      interval.stop = interval.start + 250.75;
      interval.mode = KY_INTERVAL_MODE;
      interval.extra = 0;
    }
  }
  return notes;
}

bool buildNoteList(const std::vector<PlainNote> &notes, NoteList list) {
  test::NoteDescription desc;
  for (const PlainNote &plain : notes) {
    desc.number = plain.number;
    desc.status = plain.status;
    desc.suppressLabel = plain.suppressLabel;
    desc.message = plain.message.c_str();
    desc.intervals.clear();
    for (const IntervalItem &interval : plain.intervals) {
      desc.intervals.emplace_back(interval.start, interval.stop);
    }
    if (test::addNote(list, desc) == nullptr) return false;
  }
  return true;
}

void writePlainSection(const std::vector<PlainNote> &notes, std::FILE *file) {
  std::string block;
  block.reserve(kBlockReserve);
  for (const PlainNote &note : notes) {
    block.clear();
    appendBlock(note, block);
    std::fwrite(block.data(), 1, block.size(), file);
  }
}

void printPlainSection(const std::vector<PlainNote> &notes, std::FILE *file) {
  for (const PlainNote &note : notes) {
    std::fprintf(file, "\t\t\tBegin Note\n");
    std::fprintf(file, "\t\t\t\tNoteNumber \t\t\t%d\n", note.number);
    if (note.status == NoteStatusOn) {
      std::fprintf(file, "\t\t\t\tStatus \t\t\tOn\n");
    } else if (note.status == NoteStatusOff) {
      std::fprintf(file, "\t\t\t\tStatus \t\t\tOff\n");
    } else {
      std::fprintf(file, "\t\t\t\tStatus \t\t\tInterval\n");
    }
    if (note.suppressLabel != 0) {
      std::fprintf(file, "\t\t\t\tSuppressLabel \t\tOn\n");
    } else {
      std::fprintf(file, "\t\t\t\tSuppressLabel \t\tOff\n");
    }
    std::fprintf(file, "\t\t\t\tMessage \t\t\t%s\n", note.message.c_str());
    std::fprintf(file, "\t\t\t\tBegin Intervals\n");
    for (const IntervalItem &interval : note.intervals) {
      std::fprintf(file, "\t\t\t\t%f %f \n", interval.start, interval.stop);
    }
    std::fprintf(file, "\t\t\t\tEnd Intervals\n");
    std::fprintf(file, "\t\t\tEnd Note\n");
  }
}

std::size_t scanTokens(std::FILE *file) {
  char token[kTokenCapacity];
  std::size_t tokens = 0;
  while (std::fscanf(file, "%79s", token) == 1) ++tokens;
  return tokens;
}

}  // namespace kygx::bench
