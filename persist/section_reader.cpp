// The note section reader, shared by KyGxNoteLoad and KyGxNoteOldLoad: they
// differ only in where the reader finds its file.
#include "section_reader.h"

#include <cstring>

#include "char_class.h"
#include "foreign_file.h"
#include "host_memory.h"
#include "new_records.h"
#include "note_list.h"
#include "section_input.h"

namespace kygx {
namespace {

using StartRead = SectionInput::StartRead;

// Keyword match: the token begins with the keyword (a shorter one does not:
// its terminator differs from the keyword's letter there). The keyword's
// length is known when compiling, and the compare stays within the buffer.
template <std::size_t N>
bool startsWith(const TokenBuffer &token, const char (&keyword)[N]) {
  static_assert(N <= kTokenCapacity, "a keyword fits a token buffer");
  return std::memcmp(token, keyword, N - 1) == 0;
}

// Exact keyword match: the whole token, its terminator included.
template <std::size_t N>
bool equals(const TokenBuffer &token, const char (&keyword)[N]) {
  static_assert(N <= kTokenCapacity, "a keyword fits a token buffer");
  return std::memcmp(token, keyword, N) == 0;
}

// One call's reading: the open note, the three buffers and the services'
// error word, which is never examined.
class SectionReader {
 public:
  SectionReader(std::FILE *const *file, NoteList target, SectionObserver *observer)
      : in_(file, observer), target_(target) {}
  SectionReader(const SectionReader &) = delete;
  SectionReader &operator=(const SectionReader &) = delete;

  // Reads note blocks into the target list: true after END LBLNOTES (the
  // file just after LBLNOTES), false when the file ended first. A note still
  // open at either is released, and the observer hears why and whether the
  // section was left unended.
  bool run();

  // True once a host allocation or list creation has failed during the run,
  // so that a note, a message or intervals were dropped.
  bool incomplete() const { return incomplete_; }

 private:
  bool readBlocks();  // run's reading, up to END LBLNOTES or the end of the file
  bool onBegin();     // false when the file ended inside an interval block
  bool onEnd();       // true at END LBLNOTES
  void onStatus();
  void onSuppressLabel();
  // Reads the value word of `keyword` (STATUS, SUPPRESSLABEL), upper-cased:
  // true when the open note's record is there to take it.
  bool readNoteValue(const char *keyword);
  void onMessage();
  void onNoteNumber();
  bool readIntervalBlock();  // false when the file ended inside it
  void addInterval(double start, double stop);
  void openNote();
  void closeNote();
  void discardOpenNote(Discard why);
  // The observer's, when there is one: the reader tells it where it drops or
  // changes text; these tests are its whole cost when there is none.
  bool observed() const { return in_.observer() != nullptr; }
  // Tells the observer that `keyword` (and `word`) stood where no note is
  // open; a note whose record could not be made is open all the same.
  void outsideNote(const char *keyword, const char *word = nullptr) {
    if (!noteOpen_ && observed()) {
      in_.tell({.event = ReadEvent::kOutsideNote, .keyword = keyword, .word = word});
    }
  }
  // Notes a failed allocation or list creation: true when `block` is null.
  bool failed(const void *block) {
    if (block == nullptr) incomplete_ = true;
    return block == nullptr;
  }

  SectionInput in_;
  NoteList target_;  // null: the notes read are released (no list reaches the caller)
  // A note is open from BEGIN NOTE to END NOTE even when its record could
  // not be allocated (open_ null): the block is then read the same way and
  // dropped, so the file position does not depend on the allocations.
  bool noteOpen_ = false;
  NoteItem *open_ = nullptr;
  TokenBuffer keyword_ = {};
  TokenBuffer value_ = {};
  TokenBuffer closing_ = {};
  int32_t error_ = 0;
  bool incomplete_ = false;
  bool intervalsOpen_ = false;  // the file ended inside an interval block
};

bool SectionReader::run() {
  const bool ended = readBlocks();
  discardOpenNote(ended ? kDiscardSectionEnd : kDiscardFileEnd);
  if (!ended && observed()) in_.tell({.event = ReadEvent::kFileEnd});
  return ended;
}

bool SectionReader::readBlocks() {
  for (;;) {
    if (!in_.readToken(keyword_)) return false;
    if (keyword_[0] == '#') {  // a comment, only where a keyword is expected
      in_.skipRestOfLine();
      if (observed()) in_.tell({.event = ReadEvent::kCommentSkipped});
      continue;
    }
    upperCase(keyword_);
    // The first keyword that matches decides, in this order; no match: skipped.
    if (startsWith(keyword_, "BEGIN")) {
      if (!onBegin()) return false;
    } else if (startsWith(keyword_, "END")) {
      if (onEnd()) return true;
    } else if (startsWith(keyword_, "STATUS")) {
      onStatus();
    } else if (startsWith(keyword_, "SUPPRESSLABEL")) {
      onSuppressLabel();
    } else if (startsWith(keyword_, "MESSAGE")) {
      onMessage();
    } else if (startsWith(keyword_, "NOTENUMBER")) {
      onNoteNumber();
    } else if (observed()) {
      in_.tell({.event = ReadEvent::kWordSkipped, .word = keyword_});
    }
  }
}

bool SectionReader::onBegin() {
  if (!in_.readToken(value_)) return true;  // the next read finds the end
  upperCase(value_);
  if (startsWith(value_, "NOTE")) {
    openNote();
  } else if (startsWith(value_, "INTERVALS")) {
    if (noteOpen_) return readIntervalBlock();
    outsideNote("BEGIN", value_);
  } else if (observed()) {
    in_.tell({.event = ReadEvent::kPairSkipped, .keyword = "BEGIN", .word = value_});
  }
  return true;
}

bool SectionReader::onEnd() {
  if (!in_.readToken(value_)) return false;
  upperCase(value_);
  if (startsWith(value_, "LBLNOTES")) {
    if (observed()) in_.tell({.event = ReadEvent::kSectionEnd});
    return true;
  }
  if (startsWith(value_, "NOTE")) {
    outsideNote("END", value_);
    closeNote();
  } else if (observed()) {
    in_.tell({.event = ReadEvent::kPairSkipped, .keyword = "END", .word = value_});
  }
  return false;
}

bool SectionReader::readNoteValue(const char *keyword) {
  if (!in_.readToken(value_)) return false;
  if (open_ == nullptr) {
    outsideNote(keyword);
    return false;
  }
  upperCase(value_);
  return true;
}

void SectionReader::onStatus() {
  if (!readNoteValue("STATUS")) return;
  if (startsWith(value_, "ON")) {
    open_->status = NoteStatusOn;
  } else if (startsWith(value_, "OFF")) {
    open_->status = NoteStatusOff;
  } else if (startsWith(value_, "INTERVAL")) {
    open_->status = NoteStatusInterval;
  } else if (observed()) {
    in_.tell({.event = ReadEvent::kValueIgnored, .keyword = "STATUS", .word = value_});
  }
}

void SectionReader::onSuppressLabel() {
  if (!readNoteValue("SUPPRESSLABEL")) return;
  if (startsWith(value_, "ON")) {
    open_->suppressLabel = 1;
  } else if (startsWith(value_, "OFF")) {
    open_->suppressLabel = 0;
  } else if (observed()) {
    in_.tell({.event = ReadEvent::kValueIgnored, .keyword = "SUPPRESSLABEL", .word = value_});
  }
}

void SectionReader::onMessage() {
  const bool observing = observed();
  if (observing) in_.tell({.event = ReadEvent::kMessageStart});
  in_.readRestOfLine(value_);
  if (open_ == nullptr) {
    outsideNote("MESSAGE");
    return;
  }
  if (observing) in_.tell({.event = ReadEvent::kMessageRead, .word = value_});
  // Whatever the line holds replaces the note's message, an empty text too.
  // A copy that cannot be made leaves the note without a message.
  char *copy = ownedCopy(value_, &error_);
  failed(copy);
  releaseAndForget(open_->message, &error_);
  open_->message = copy;
}

void SectionReader::onNoteNumber() {
  int32_t number = 0;
  // A number outside the int32_t range is read and ignored, like no number.
  if (!in_.scanInt(&number)) {
    if (observed()) in_.tell({.event = ReadEvent::kNumberUnread, .note = open_});
  } else if (open_ != nullptr) {
    open_->noteNumber = number;
  } else {
    outsideNote("NOTENUMBER");
  }
}

bool SectionReader::readIntervalBlock() {
  // A new list replaces the note's intervals. When it cannot be created, or
  // the note itself could not be, the block is still read to its end and its
  // intervals are dropped.
  if (open_ != nullptr) {
    if (open_->intervals != nullptr) {
      KyUtListFree(open_->intervals, &error_);
      open_->intervals = nullptr;
    }
    open_->intervals = newIntervalList(&error_);
    failed(open_->intervals);
  }
  for (;;) {
    double start = 0.0;  // the token's number, in case it is no END
    const StartRead read = in_.readStartTime(value_, &start);
    if (read == StartRead::kEnded) {
      intervalsOpen_ = true;
      return false;
    }
    upperCase(value_);
    if (equals(value_, "END")) {
      if (in_.readToken(closing_)) {
        upperCase(closing_);
        if (equals(closing_, "INTERVALS")) return true;
        if (observed()) in_.tell({.event = ReadEvent::kIntervalEndIgnored, .word = closing_});
      }
      continue;  // any other END pair is ignored, END NOTE included
    }
    if (read == StartRead::kOther && observed()) {
      in_.tell({.event = ReadEvent::kStartPartial, .word = value_, .value = start});
    }
    double stop = 0.0;
    // A stop time that cannot be scanned gives an interval of the start
    // instant alone; whatever the scan left is read as the next token.
    if (!in_.scanDouble(&stop)) {
      stop = start;
      if (observed()) in_.tell({.event = ReadEvent::kStopUnread, .value = start});
    }
    addInterval(start, stop);
  }
}

void SectionReader::addInterval(double start, double stop) {
  if (open_ == nullptr || open_->intervals == nullptr) return;  // not built: dropped
  KyUtList intervals = open_->intervals;
  IntervalItem *item = newInterval(IntervalBlock::kText, &error_);
  if (failed(item)) return;  // this interval is dropped
  item->start = start;
  item->stop = stop;
  giveToList(item, intervals, &error_);
}

void SectionReader::openNote() {
  discardOpenNote(kDiscardReopened);
  noteOpen_ = true;
  if (observed()) in_.tell({.event = ReadEvent::kNoteOpened});
  open_ = newNote(&error_);
  failed(open_);  // read all the same, then dropped at its end
}

void SectionReader::closeNote() {
  NoteItem *note = open_;
  open_ = nullptr;
  noteOpen_ = false;
  if (note == nullptr) return;
  if (observed()) in_.tell({.event = ReadEvent::kNoteAdded, .note = note});
  if (target_ == nullptr) {
    noteRelease(note, &error_);  // no list reaches the caller: the note is still ours
    return;
  }
  giveToList(note, target_, &error_);
}

void SectionReader::discardOpenNote(Discard why) {
  if (noteOpen_ && observed()) {
    in_.tell({.event = ReadEvent::kNoteDiscarded,
              .word = why == kDiscardFileEnd && intervalsOpen_ ? "INTERVALS" : nullptr,
              .note = open_,
              .count = why});
  }
  noteOpen_ = false;
  if (open_ == nullptr) return;
  noteRelease(open_, &error_);
  open_ = nullptr;
}

// Both loads' reading from the file that `*file` names at each read: true
// after END LBLNOTES. *error ends as kForeignFile (nothing read) when that
// file is one of another C runtime, as kLoadIncomplete when the notes read
// are, and 0 otherwise.
bool readSection(std::FILE *const *file, NoteList noteList, int32_t *error,
                 SectionObserver *observer) {
  *error = 0;
  if (isForeignFile(*file)) {
    *error = kForeignFile;
    return false;
  }
  SectionReader reader(file, noteList, observer);
  const bool ended = reader.run();
  if (reader.incomplete()) *error = kLoadIncomplete;
  return ended;
}

}  // namespace

int32_t loadSection(std::FILE *file, NoteList noteList, int32_t *error, SectionObserver *observer) {
  return readSection(&file, noteList, error, observer) ? 0 : -1;
}

NoteList oldLoadSection(NoteList noteList, FileInfo *fileInfo, int32_t *error) {
  if (fileInfo == nullptr) {
    *error = 0;
    return noteList;
  }
  readSection(&fileInfo->file, noteList, error, nullptr);
  return noteList;
}

}  // namespace kygx
