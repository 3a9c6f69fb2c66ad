#include "section_writer.h"

#include "number_format.h"

namespace kygx {
namespace {

// The rows of a note block, as the host's files hold them.
constexpr char kBeginNote[] = "\t\t\tBegin Note\n";
constexpr char kNoteNumber[] = "\t\t\t\tNoteNumber \t\t\t";
constexpr char kStatusOn[] = "\t\t\t\tStatus \t\t\tOn\n";
constexpr char kStatusOff[] = "\t\t\t\tStatus \t\t\tOff\n";
constexpr char kStatusInterval[] = "\t\t\t\tStatus \t\t\tInterval\n";
constexpr char kSuppressOn[] = "\t\t\t\tSuppressLabel \t\tOn\n";
constexpr char kSuppressOff[] = "\t\t\t\tSuppressLabel \t\tOff\n";
constexpr char kMessage[] = "\t\t\t\tMessage \t\t\t";
constexpr char kBeginIntervals[] = "\t\t\t\tBegin Intervals\n";
constexpr char kIntervalIndent[] = "\t\t\t\t";
constexpr char kEndIntervals[] = "\t\t\t\tEnd Intervals\n";
constexpr char kEndNote[] = "\t\t\tEnd Note\n";

const char *statusRow(int32_t status) {
  if (status == NoteStatusOn) return kStatusOn;
  if (status == NoteStatusOff) return kStatusOff;
  return kStatusInterval;  // NoteStatusInterval and every value outside the three
}

// The message, each line end written as a space so that no message can end
// its line early; a note without a message leaves the rest of the line empty.
void writeMessage(const char *message, std::FILE *file) {
  std::fputs(kMessage, file);
  for (const char *c = message; c != nullptr && *c != '\0'; ++c) {
    std::putc(*c == '\n' || *c == '\r' ? ' ' : *c, file);
  }
  std::putc('\n', file);
}

void writeInterval(const IntervalItem &interval, std::FILE *file) {
  char start[kFixedTextCapacity];
  char stop[kFixedTextCapacity];
  formatFixed6(interval.start, start);
  formatFixed6(interval.stop, stop);
  std::fputs(kIntervalIndent, file);
  std::fputs(start, file);
  std::putc(' ', file);
  std::fputs(stop, file);
  std::fputs(" \n", file);
}

void writeNote(const NoteItem &note, std::FILE *file, int32_t *error) {
  int32_t scratch = 0;  // the rewinds' and the count's word, not examined
  char number[kIntTextCapacity];
  formatInt(note.noteNumber, number);
  std::fputs(kBeginNote, file);
  std::fputs(kNoteNumber, file);
  std::fputs(number, file);
  std::putc('\n', file);
  std::fputs(statusRow(note.status), file);
  std::fputs(note.suppressLabel != 0 ? kSuppressOn : kSuppressOff, file);
  writeMessage(note.message, file);
  if (note.intervals != nullptr && KyUtListCount(note.intervals, &scratch) > 0) {
    std::fputs(kBeginIntervals, file);
    KyUtListRewind(note.intervals, &scratch);
    while (const auto *interval =
               static_cast<const IntervalItem *>(KyUtListNext(note.intervals, error))) {
      writeInterval(*interval, file);
    }
    std::fputs(kEndIntervals, file);
  }
  std::fputs(kEndNote, file);
}

}  // namespace

void saveSection(NoteList noteList, std::FILE *file, int32_t *error) {
  *error = 0;
  if (noteList == nullptr || file == nullptr) return;
  int32_t scratch = 0;
  KyUtListRewind(noteList, &scratch);
  while (const auto *note = static_cast<const NoteItem *>(KyUtListNext(noteList, error))) {
    writeNote(*note, file, error);
  }
}

}  // namespace kygx
