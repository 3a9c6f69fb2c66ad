#include "section_writer.h"

#include <cstring>

#include "foreign_file.h"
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

// Collects the section's bytes and hands them to the file in large pieces:
// one stdio call per kChunk bytes instead of one per piece or character.
class BlockWriter {
 public:
  static constexpr std::size_t kChunk = 8192;

  explicit BlockWriter(std::FILE *file) : file_(file) {}
  ~BlockWriter() { flush(); }
  BlockWriter(const BlockWriter &) = delete;
  BlockWriter &operator=(const BlockWriter &) = delete;

  void put(const char *text, std::size_t length) {
    if (length > kChunk - used_) flush();
    if (length > kChunk) {
      std::fwrite(text, 1, length, file_);
      return;
    }
    std::memcpy(buffer_ + used_, text, length);
    used_ += length;
  }
  void put(const char *text) { put(text, std::strlen(text)); }
  void put(char c) {
    if (used_ == kChunk) flush();
    buffer_[used_++] = c;
  }
  // Returns room for `length` characters (at most kChunk) at the end of the
  // buffer, to be filled and then handed on with commit().
  char *reserve(std::size_t length) {
    if (length > kChunk - used_) flush();
    return buffer_ + used_;
  }
  // Takes the characters written since reserve() up to `end`.
  void commit(const char *end) { used_ = static_cast<std::size_t>(end - buffer_); }
  void flush() {
    if (used_ != 0) std::fwrite(buffer_, 1, used_, file_);
    used_ = 0;
  }

 private:
  std::FILE *file_;
  char buffer_[kChunk];
  std::size_t used_ = 0;
};

// Bytes of a message written as a space: the line ends, which would end its
// line early, and 0x1A, which ends a read of a text-mode stream in the Windows
// C runtime as if the file ended there.
constexpr char kWrittenAsSpace[] = "\n\r\x1A";

// The message, those bytes written as spaces; a note without a message
// leaves the rest of the line empty.
void writeMessage(const char *message, BlockWriter &out) {
  out.put(kMessage, sizeof kMessage - 1);
  for (const char *c = message; c != nullptr && *c != '\0';) {
    const std::size_t run = std::strcspn(c, kWrittenAsSpace);  // copied in one piece
    out.put(c, run);
    c += run;
    if (*c != '\0') {
      out.put(' ');
      ++c;
    }
  }
  out.put('\n');
}

// The longest interval row: the indent, two times with a space after each,
// and the line end.
constexpr std::size_t kIntervalRowCapacity = sizeof kIntervalIndent + 2 * kFixedTextCapacity + 2;
static_assert(kIntervalRowCapacity <= BlockWriter::kChunk);

void writeInterval(const IntervalItem &interval, BlockWriter &out) {
  char *end = out.reserve(kIntervalRowCapacity);
  std::memcpy(end, kIntervalIndent, sizeof kIntervalIndent - 1);
  end = writeFixed6(interval.start, end + sizeof kIntervalIndent - 1);
  *end++ = ' ';
  end = writeFixed6(interval.stop, end);
  *end++ = ' ';
  *end++ = '\n';
  out.commit(end);
}

void writeNote(const NoteItem &note, BlockWriter &out, int32_t *error) {
  int32_t scratch = 0;  // the rewinds' and the count's word, not examined
  char number[kIntTextCapacity];
  const std::size_t numberLength = formatInt(note.noteNumber, number);
  out.put(kBeginNote, sizeof kBeginNote - 1);
  out.put(kNoteNumber, sizeof kNoteNumber - 1);
  out.put(number, numberLength);
  out.put('\n');
  out.put(statusRow(note.status));
  out.put(note.suppressLabel != 0 ? kSuppressOn : kSuppressOff);
  writeMessage(note.message, out);
  if (note.intervals != nullptr && KyUtListCount(note.intervals, &scratch) > 0) {
    out.put(kBeginIntervals, sizeof kBeginIntervals - 1);
    KyUtListRewind(note.intervals, &scratch);
    while (const auto *interval =
               static_cast<const IntervalItem *>(KyUtListNext(note.intervals, error))) {
      writeInterval(*interval, out);
    }
    out.put(kEndIntervals, sizeof kEndIntervals - 1);
  }
  out.put(kEndNote, sizeof kEndNote - 1);
}

}  // namespace

void saveSection(NoteList noteList, std::FILE *file, int32_t *error) {
  *error = 0;
  if (noteList == nullptr || file == nullptr) return;
  if (isForeignFile(file)) {
    *error = kForeignFile;
    return;
  }
  int32_t scratch = 0;
  BlockWriter out(file);
  KyUtListRewind(noteList, &scratch);
  while (const auto *note = static_cast<const NoteItem *>(KyUtListNext(noteList, error))) {
    writeNote(*note, out, error);
  }
}

}  // namespace kygx
