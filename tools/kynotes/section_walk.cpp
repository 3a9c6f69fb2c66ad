#include "section_walk.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "char_class.h"
#include "kygfxutil.h"
#include "raw_view.h"
#include "section_input.h"
#include "section_observer.h"
#include "section_reader.h"
#include "text_format.h"
#include "text_out.h"

namespace kynotes {
namespace {

// The bytes of a line's start that are matched against the opening words;
// the rest of a longer line is read and passed over.
constexpr std::size_t kOpeningLineBytes = 256;

bool sameWord(const std::string &text, std::size_t from, std::size_t length,
              const std::string &word) {
  if (length != word.size()) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (kygx::upperAscii(text[from + i]) != kygx::upperAscii(word[i])) return false;
  }
  return true;
}

// True when the line's first words are the opening words. The line holds no
// newline, so the reader's white space is what parts its words.
bool opens(const std::string &line, const OpeningWords &opening) {
  std::size_t at = 0;
  for (const std::string &word : opening) {
    while (at < line.size() && kygx::isCSpace(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !kygx::isCSpace(line[end])) ++end;
    if (!sameWord(line, at, end - at, word)) return false;
    at = end;
  }
  return !opening.empty() && (at == line.size() || kygx::isCSpace(line[at]));
}

// Reads one line from `in` (its first kOpeningLineBytes bytes into `start`),
// its newline included; `offset` moves past it. False at the end of the file.
bool readLine(std::FILE *in, int64_t &offset, std::string &start) {
  start.clear();
  int c = std::getc(in);
  if (c == EOF) return false;
  for (; c != EOF; c = std::getc(in)) {
    ++offset;
    if (c == '\n') break;
    if (start.size() < kOpeningLineBytes) start.push_back(static_cast<char>(c));
  }
  return true;
}

// Reads lines until one opens a section: true with `in` and `offset` just
// past it and `lineStart` its offset; false at the end of the file.
bool findOpening(std::FILE *in, int64_t &offset, const OpeningWords &opening, int64_t &lineStart) {
  std::string start;
  for (;;) {
    lineStart = offset;
    if (!readLine(in, offset, start)) return false;
    if (opens(start, opening)) return true;
  }
}

// A word of the file as messages quote it: in double quotes, escaped as
// notehost prints texts, "..." after it when it is longer than shown.
std::string quoted(const RawView::Word &word) {
  return notehost::quoteText(word.text) + (word.cut ? "..." : "");
}

// Two words that the reader read as a pair, in one pair of quotes.
std::string quoted(const RawView::Word &first, const RawView::Word &second) {
  return notehost::quoteText(first.text + (first.cut ? "... " : " ") + second.text) +
         (second.cut ? "..." : "");
}

std::string noteName(const NoteItem *note) {
  return note != nullptr ? "note " + std::to_string(note->noteNumber) : "the note";
}

// What the host's rest-of-line read of a MESSAGE line found in the file.
struct MessageLine {
  Place start;               // the first byte after the blanks
  int64_t length = 0;        // the bytes up to the line end
  int firstByteAfter = EOF;  // the byte at the message's length, if any
};

// One section being read: the reader's observer, which turns what the reader
// reports into the section's notes and diagnostics, placed by the raw view.
class SectionReading final : public kygx::SectionObserver {
 public:
  SectionReading(Section &section, RawView &view) : section_(section), view_(view) {}

  void onRead(const kygx::ReadReport &report) override;

  // The diagnostics in file order.
  void finish() {
    tellCut();
    std::stable_sort(section_.diagnostics.begin(), section_.diagnostics.end(),
                     [](const Diagnostic &left, const Diagnostic &right) {
                       return left.place.offset < right.place.offset;
                     });
  }

  void add(const Place &place, Kind kind, std::string message) {
    section_.diagnostics.push_back({place, kind, std::move(message)});
  }

 private:
  // A word the reader cut is told once it has been read to its end.
  struct PendingCut {
    Place start;
    int64_t kept = 0;
  };
  void cutWord(const kygx::ReadReport &report);
  void tellCut();
  void noteAdded(const NoteItem &note);
  void messageRead(const kygx::ReadReport &report);
  void noteDiscarded(const kygx::ReadReport &report);
  void outsideNote(const kygx::ReadReport &report);
  MessageLine readMessageLine(int64_t begin, int64_t end, std::size_t kept);

  Section &section_;
  RawView &view_;
  Place opened_;  // where the open note's Begin stands
  std::optional<PendingCut> cut_;
  int64_t offset_ = 0;                            // where the reader's next read begins
  int64_t messageBegin_ = 0;                      // where the host's read of a MESSAGE line began
  std::unordered_map<int32_t, int64_t> numbers_;  // each number's first line
};

void SectionReading::cutWord(const kygx::ReadReport &report) {
  view_.advanceTo(offset_);
  const Place &start = view_.wordEndingHere();
  if (cut_ && cut_->start.offset == start.offset) return;  // told again for each character
  tellCut();
  cut_ = PendingCut{start, static_cast<int64_t>(std::strlen(report.word))};
  view_.watch(start.offset);
}

void SectionReading::tellCut() {
  if (!cut_) return;
  const int64_t end = view_.watchedEnd() >= 0 ? view_.watchedEnd() : view_.here().offset;
  add(cut_->start, Kind::kCut,
      "word cut at " + std::to_string(cut_->kept) +
          " characters: " + counted(end - cut_->start.offset - cut_->kept, "character") + " lost");
  cut_.reset();
}

void SectionReading::onRead(const kygx::ReadReport &report) {
  using kygx::ReadEvent;
  offset_ = kygx::offsetOf(report);
  if (report.event == ReadEvent::kMessageStart) {
    messageBegin_ = offset_;
    return;
  }
  if (report.event != ReadEvent::kWordCut && cut_) {
    view_.advanceTo(offset_);
    if (view_.watchedEnd() >= 0) tellCut();  // the cut word has been read to its end
  }
  if (report.event == ReadEvent::kMessageRead) return messageRead(report);
  if (report.event == ReadEvent::kOutsideNote) return outsideNote(report);
  view_.advanceTo(offset_);
  const RawView::Word &last = view_.lastWord();
  const RawView::Word &before = view_.wordBeforeLast();
  switch (report.event) {
    case ReadEvent::kCommentSkipped:
      ++section_.comments;
      break;
    case ReadEvent::kWordSkipped:
      add(last.start, Kind::kUnknownWord, quoted(last) + " is no keyword: skipped");
      break;
    case ReadEvent::kPairSkipped:
      add(before.start, Kind::kUnknownWord,
          quoted(before, last) + (report.keyword[0] == 'B' ? " opens nothing" : " closes nothing") +
              ": both words skipped");
      break;
    case ReadEvent::kValueIgnored:
      add(last.start, Kind::kIgnoredValue,
          quoted(before, last) + ": " +
              (report.keyword[0] == 'S' && report.keyword[1] == 'T'
                   ? "no status of On, Off and Interval; the note keeps its own"
                   : "neither On nor Off; the note keeps its flag"));
      break;
    case ReadEvent::kWordCut:
      cutWord(report);
      break;
    case ReadEvent::kNumberUnread:
      add(view_.wordEndingHere(), Kind::kBadNumber,
          std::string("NoteNumber without a number that fits 32 bits: ") +
              (report.note != nullptr
                   ? "the note keeps number " + std::to_string(report.note->noteNumber)
                   : "nothing is set"));
      break;
    case ReadEvent::kStartPartial:
      add(last.start, Kind::kBadTime,
          "start time " + quoted(last) + " is no number: read as " +
              notehost::formatTime(report.value));
      break;
    case ReadEvent::kStopUnread:
      add(view_.wordEndingHere(), Kind::kBadTime,
          "no stop time: the interval is the instant " + notehost::formatTime(report.value) +
              " alone");
      break;
    case ReadEvent::kIntervalEndIgnored:
      add(before.start, Kind::kUnclosedIntervals,
          quoted(before, last) +
              " inside an interval block: ignored, the block goes on to End Intervals");
      break;
    case ReadEvent::kNoteOpened:
      opened_ = before.start;
      break;
    case ReadEvent::kNoteAdded:
      noteAdded(*report.note);
      break;
    case ReadEvent::kNoteDiscarded:
      noteDiscarded(report);
      break;
    case ReadEvent::kFileEnd: {
      Place place;  // the opening line's, first among the section's warnings
      place.line = section_.line;
      place.offset = section_.openingStart;
      add(place, Kind::kMissingEnd,
          "the section has no END LBLNOTES: the reader reads on to the end of the file");
      break;
    }
    case ReadEvent::kSectionEnd:
    case ReadEvent::kMessageStart:
    case ReadEvent::kMessageRead:
    case ReadEvent::kOutsideNote:
      break;
  }
}

void SectionReading::outsideNote(const kygx::ReadReport &report) {
  const bool message = report.keyword[0] == 'M';
  view_.advanceTo(message ? messageBegin_ : offset_);
  const RawView::Word &word = message ? view_.lastWord() : view_.wordBeforeLast();
  const Place place = word.start;
  const std::string what = report.word != nullptr ? quoted(word, view_.lastWord()) : quoted(word);
  view_.advanceTo(offset_);
  add(place, Kind::kOutsideNote,
      what + " outside a note: " +
          (report.word == nullptr     ? "its value is read and dropped"
           : report.keyword[0] == 'B' ? "the block is skipped, its times read as words"
                                      : "skipped"));
}

MessageLine SectionReading::readMessageLine(int64_t begin, int64_t end, std::size_t kept) {
  MessageLine line;
  view_.advanceTo(begin);
  const auto next = [&] { return view_.here().offset < end ? view_.next() : EOF; };
  Place at = view_.here();
  int c = next();
  while (c == ' ' || c == '\t') {  // the blanks the host's read passes over
    at = view_.here();
    c = next();
  }
  line.start = at;
  int last = EOF;
  for (; c != EOF && c != '\n'; c = next()) {
    if (line.length == static_cast<int64_t>(kept)) line.firstByteAfter = c;
    ++line.length;
    last = c;
  }
  if (c == '\n' && last == '\r') --line.length;  // CR LF ends the line as a whole
  return line;
}

void SectionReading::messageRead(const kygx::ReadReport &report) {
  const std::size_t kept = std::strlen(report.word);
  const MessageLine line = readMessageLine(messageBegin_, offset_, kept);
  view_.advanceTo(offset_);
  const int64_t lost = line.length - static_cast<int64_t>(kept);
  if (lost > 0 && line.firstByteAfter == '\0') {
    add(line.start, Kind::kNulInMessage,
        "message ends at a NUL byte: " + counted(lost, "character") + " lost");
  } else if (lost > 0) {
    add(line.start, Kind::kCut,
        "message cut at " + std::to_string(kygx::kTokenCapacity - 1) +
            " characters: " + counted(lost, "character") + " lost");
  }
  if (std::strchr(report.word, '\x1A') != nullptr) {
    add(line.start, Kind::kSubInMessage,
        "message holds the byte 0x1A: a save writes it as a space, and a Windows program "
        "reading the file in text mode stops there");
  }
}

void SectionReading::noteDiscarded(const kygx::ReadReport &report) {
  const char *where = report.count == kygx::kDiscardReopened     ? "the next Begin Note"
                      : report.count == kygx::kDiscardSectionEnd ? "END LBLNOTES"
                                                                 : "the end of the file";
  std::string what = noteName(report.note);
  if (report.word != nullptr) what += "'s interval block";
  add(opened_, Kind::kUnclosedNote,
      what + " is not closed before " + where + ": the note is discarded");
}

void SectionReading::noteAdded(const NoteItem &note) {
  NoteRecord record = recordOf(note, opened_.line);
  const auto [first, isNew] = numbers_.emplace(record.number, opened_.line);
  if (!isNew) {
    add(opened_, Kind::kDuplicateNumber,
        "note " + std::to_string(record.number) + " has the number of the note at line " +
            std::to_string(first->second) + ": commands reach only that one");
  }
  if (const char *reason = neverShowsReason(record)) {
    add(opened_, Kind::kNeverShows,
        "note " + std::to_string(record.number) + " can never show: " + reason);
  }
  section_.records.push_back(std::move(record));
}

// Loads one section from `in`, at its body's start, into a new list; false
// when the list or any of its notes could not be made.
bool readSection(std::FILE *in, RawView &view, Section &section) {
  section.notes = KyGxNoteInit();
  if (section.notes == nullptr) return false;
  SectionReading reading(section, view);
  int32_t error = 0;
  section.closed = kygx::loadSection(in, section.notes, &error, &reading) == 0;
  section.readerEnd = std::ftell(in);
  view.advanceTo(section.readerEnd);
  section.bodyEnd = section.closed ? view.lineOfWordBeforeLast() : section.readerEnd;
  reading.finish();
  // A section read only in part (an allocation failed) is no true picture
  // of it: nothing is told of it, and nothing may rewrite it.
  return error == 0;
}

// Passes over the rest of the current line, its newline included.
void skipLine(std::FILE *in, int64_t &offset) {
  for (int c = std::getc(in); c != EOF; c = std::getc(in)) {
    ++offset;
    if (c == '\n') return;
  }
}

}  // namespace

OpeningWords defaultOpeningWords() {
  return {"BEGIN", "LBLNOTES"};
}

bool walkSections(const InputFile &input, const OpeningWords &opening,
                  const std::function<void(const Section &)> &onSection, std::string &problem) {
  std::FILE *in = input.get();
  std::FILE *again = input.openAgain();
  if (again == nullptr) {
    problem = input.path() + ": cannot be opened a second time";
    return false;
  }
  RawView view(again);
  int64_t offset = 0;
  int64_t lineStart = 0;
  const bool bare = !findOpening(in, offset, opening, lineStart);
  if (bare && std::fseek(in, 0, SEEK_SET) != 0) {
    problem = input.path() + ": cannot be read again from its start";
    return false;
  }
  if (bare) offset = lineStart = 0;
  for (int index = 1;; ++index) {
    Section section;
    section.index = index;
    view.advanceTo(lineStart);
    section.line = view.here().line;  // 1 for a bare section, which starts at byte 0
    section.openingStart = lineStart;
    section.bodyStart = offset;
    view.advanceTo(offset);
    const bool read = readSection(in, view, section);
    if (read) onSection(section);
    int32_t error = 0;
    KyGxNoteListFree(section.notes, &error);
    if (!read) {
      problem = input.path() + ": out of memory";
      return false;
    }
    if (!section.closed) break;
    offset = section.readerEnd;
    skipLine(in, offset);
    if (!findOpening(in, offset, opening, lineStart)) break;
  }
  if (std::ferror(in) != 0) {
    problem = input.path() + ": a read failed";
    return false;
  }
  return true;
}

bool dropsText(const Section &section) {
  for (const Diagnostic &diagnostic : section.diagnostics) {
    if (losesText(diagnostic.kind)) return true;
  }
  return false;
}

}  // namespace kynotes
