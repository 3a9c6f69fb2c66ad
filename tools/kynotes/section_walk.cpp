#include "section_walk.h"

#include <unordered_map>

#include "kygfxutil.h"
#include "raw_view.h"

namespace kynotes {
namespace {

// The bytes of a line's start that are matched against the opening words;
// the rest of a longer line is read and passed over.
constexpr std::size_t kOpeningLineBytes = 256;

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool sameWord(const std::string &text, std::size_t from, std::size_t length,
              const std::string &word) {
  if (length != word.size()) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (upper(text[from + i]) != upper(word[i])) return false;
  }
  return true;
}

// True when the line's first words are the opening words.
bool opens(const std::string &line, const OpeningWords &opening) {
  std::size_t at = 0;
  for (const std::string &word : opening) {
    while (at < line.size() && isBlank(static_cast<unsigned char>(line[at]))) ++at;
    std::size_t end = at;
    while (end < line.size() && !isBlank(static_cast<unsigned char>(line[end]))) ++end;
    if (!sameWord(line, at, end - at, word)) return false;
    at = end;
  }
  return !opening.empty() && (at == line.size() || isBlank(static_cast<unsigned char>(line[at])));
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

// One section being read: it collects the notes the reader adds and what
// the check says of them.
class SectionReading {
 public:
  SectionReading(Section &section, RawView &view) : section_(section), view_(view) {}

  // A note the reader added to the list, read from `line`.
  void noteAdded(const NoteItem &note, int64_t line, const Place &place) {
    NoteRecord record = recordOf(note, line);
    const auto [first, isNew] = numbers_.emplace(record.number, line);
    if (!isNew) {
      add(place, Kind::kDuplicateNumber,
          "note " + std::to_string(record.number) + " has the number of the note at line " +
              std::to_string(first->second) + ": commands reach only the first");
    }
    if (const char *reason = neverShowsReason(record)) {
      add(place, Kind::kNeverShows,
          "note " + std::to_string(record.number) + " can never show: " + reason);
    }
    section_.records.push_back(std::move(record));
  }

  void add(const Place &place, Kind kind, std::string message) {
    section_.diagnostics.push_back({place, kind, std::move(message)});
  }

 private:
  Section &section_;
  [[maybe_unused]] RawView &view_;
  std::unordered_map<int32_t, int64_t> numbers_;  // each number's first line
};

// Loads one section from `in`, at its body's start, into a new list.
bool readSection(std::FILE *in, RawView &view, Section &section) {
  section.notes = KyGxNoteInit();
  if (section.notes == nullptr) return false;
  SectionReading reading(section, view);
  int32_t error = 0;
  section.closed = KyGxNoteLoad(in, section.notes, &error) == 0;
  section.incomplete = error != 0;
  section.readerEnd = std::ftell(in);
  Place place;
  place.line = section.line;
  int32_t walkError = 0;
  KyUtListRewind(section.notes, &walkError);
  while (auto *note = static_cast<const NoteItem *>(KyUtListNext(section.notes, &walkError))) {
    reading.noteAdded(*note, 0, place);
  }
  view.advanceTo(section.readerEnd);
  section.bodyEnd = section.closed ? view.lineOfWordBeforeLast() : section.readerEnd;
  if (!section.closed) {
    reading.add(view.here(), Kind::kMissingEnd,
                "the section has no END LBLNOTES: the reader reads on to the end of the file");
  }
  return true;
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
    section.bare = bare;
    view.advanceTo(lineStart);
    section.line = bare ? 1 : view.here().line;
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

bool rewriteLosesText(const Section &section) {
  if (section.comments > 0) return true;
  for (const Diagnostic &diagnostic : section.diagnostics) {
    if (losesText(diagnostic.kind)) return true;
  }
  return false;
}

}  // namespace kynotes
