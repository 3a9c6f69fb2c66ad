// Both note section readers on files as the host opens and reads them: text
// and binary mode, the runtime's default buffer, full and line buffering
// with tiny buffers, no buffering; the plug-in entered after the host read
// its own lines, and after the host's own fgetc and ungetc. Every way gives
// the same notes and result, leaves the file just after LBLNOTES, and the
// host's next fgets gets the rest of that line, then its own next line.
#include <cstdio>
#include <cstring>
#include <string>

#include "kygfxutil.h"
#include "note_dump.h"
#include "scratch_file.h"

namespace kygx::test {
namespace {

// The host's file around a note section: its own lines before and after,
// note blocks with a comment, intervals, a message and an empty MESSAGE
// line, and the host's END LBLNOTES line.
constexpr const char *kLines[] = {
    "Object Cube",
    "\tBegin LblNotes",
    "\t\t\tBegin Note",
    "\t\t\t\tNoteNumber \t\t\t7",
    "\t\t\t\tStatus \t\t\tInterval",
    "\t\t\t\tSuppressLabel \t\tOn",
    "\t\t\t\tMessage \t\t\tGround contact",
    "\t\t\t\tBegin Intervals",
    "\t\t\t\t12.500000 250.000000 ",
    "\t\t\t\t600.000000 720.250000 ",
    "\t\t\t\tEnd Intervals",
    "\t\t\tEnd Note",
    "# a comment between the notes",
    "\t\t\tBegin Note",
    "\t\t\t\tNoteNumber \t\t\t-3",
    "\t\t\t\tStatus \t\t\tOff",
    "\t\t\t\tMessage",
    "\t\t\tEnd Note",
    "\tEND LBLNOTES",
    "Object Sphere",
};
constexpr int kHostLinesBefore = 2;  // the plug-in is entered after these
constexpr const char *kHostNextLine = "Object Sphere";
constexpr const char *kNotes =
    "#7 s=0 l=1 m=\"Ground contact\" i=[12.5..250,600..720.25]\n"
    "#-3 s=2 l=0 m=\"\" i=null\n";

enum class Entry { AfterHostLines, AfterHostUngetc };

struct Buffering {
  const char *name;
  bool set;  // false: the runtime's default buffer
  int mode;
  std::size_t size;  // 0: no buffer of ours
};

constexpr Buffering kBufferings[] = {
    {"default", false, _IOFBF, 0}, {"full 2", true, _IOFBF, 2}, {"full 7", true, _IOFBF, 7},
    {"line 2", true, _IOLBF, 2},   {"line 7", true, _IOLBF, 7}, {"none", true, _IONBF, 0},
};

// Buffers of our own outlive the stream: it is closed before they go.
constexpr std::size_t kLargestBuffer = 7;

// A file of the given bytes under a scratch name of its own; removed when
// destroyed.
class NamedFile {
 public:
  explicit NamedFile(const std::string &bytes) : path_(scratchFilePath()) {
    std::FILE *out = std::fopen(path_.c_str(), "wb");
    if (out == nullptr) {
      ADD_FAILURE() << "cannot write " << path_;
      return;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  ~NamedFile() { std::remove(path_.c_str()); }
  NamedFile(const NamedFile &) = delete;
  NamedFile &operator=(const NamedFile &) = delete;

  const char *path() const { return path_.c_str(); }

 private:
  std::string path_;
};

// Who reads the section: one of the plug-in's readers, or the host itself
// with fgetc up to the end of LBLNOTES and one character read and pushed
// back, the way a host that reads tokens would leave the stream.
enum class Reader { Load, OldLoad, Host };

// What the host found after one read.
struct Outcome {
  std::string notes;
  int32_t result = 0;  // KyGxNoteLoad's result; 0 when KyGxNoteOldLoad returned its list
  long position = -1;
  std::string restOfLine;  // the host's next fgets, line end dropped
  std::string nextLine;    // and the one after
};

std::string withoutLineEnd(const char *line) {
  std::string text = line == nullptr ? "(end of file)" : line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The host reading past LBLNOTES itself, with one character pushed back.
void hostReadsPastSectionEnd(std::FILE *file) {
  const std::string end = "LBLNOTES";
  std::size_t matched = 0;
  int c = std::fgetc(file);
  for (; c != EOF && matched < end.size(); c = std::fgetc(file)) {
    matched = c == end[matched] ? matched + 1 : (c == end[0] ? 1 : 0);
  }
  if (c != EOF) std::ungetc(c, file);
}

Outcome hostReads(const char *path, bool binary, const Buffering &buffering, Entry entry,
                  Reader reader) {
  Outcome outcome;
  char buffer[kLargestBuffer] = {};
  std::FILE *file = std::fopen(path, binary ? "rb" : "r");
  if (file == nullptr) {
    ADD_FAILURE() << "cannot open " << path;
    return outcome;
  }
  if (buffering.set && std::setvbuf(file, buffering.size == 0 ? nullptr : buffer, buffering.mode,
                                    buffering.size) != 0) {
    ADD_FAILURE() << "setvbuf refused " << buffering.name;
  }
  char line[128];
  for (int i = 0; i < kHostLinesBefore; ++i) {
    if (std::fgets(line, sizeof line, file) == nullptr) ADD_FAILURE() << "host line " << i;
  }
  if (entry == Entry::AfterHostUngetc) {
    const int c = std::fgetc(file);
    EXPECT_EQ(std::ungetc(c, file), c);
  }

  if (reader == Reader::Host) {
    hostReadsPastSectionEnd(file);
  } else {
    NoteList list = KyGxNoteInit();
    int32_t error = 77;
    if (reader == Reader::OldLoad) {
      FileInfo info{{11, 22}, file};
      outcome.result = KyGxNoteOldLoad(list, &info, &error) == list ? 0 : 1;
      EXPECT_TRUE(info.hostWords[0] == 11 && info.hostWords[1] == 22 && info.file == file);
    } else {
      outcome.result = KyGxNoteLoad(file, list, &error);
    }
    EXPECT_EQ(error, 0);
    outcome.notes = dumpNotes(list);
    KyGxNoteListFree(list, &error);
  }

  outcome.position = std::ftell(file);
  outcome.restOfLine = withoutLineEnd(std::fgets(line, sizeof line, file));
  outcome.nextLine = withoutLineEnd(std::fgets(line, sizeof line, file));
  std::fclose(file);
  return outcome;
}

class HostFile : public LeakCheckedTest {};

// The position is compared with the host's own read of the same characters
// on the same stream: ftell of a text stream is meaningful only to fseek,
// and some runtimes report it inexactly (Wine's msvcrt counts every newline
// in a text stream's buffer as CRLF, and leaves a character pushed back onto
// an unbuffered stream out of its position). On a buffered binary stream the
// position is also the byte offset just after LBLNOTES.
TEST_F(HostFile, BothReadersEndJustAfterTheSectionOnEveryHostStream) {
  for (const char *lineEnd : {"\n", "\r\n"}) {
    std::string bytes;
    for (const char *text : kLines) bytes += std::string(text) + lineEnd;
    const long sectionEnd = static_cast<long>(bytes.find("LBLNOTES") + std::strlen("LBLNOTES"));
    NamedFile file(bytes);
    for (bool binary : {false, true}) {
      for (const Buffering &buffering : kBufferings) {
        for (Entry entry : {Entry::AfterHostLines, Entry::AfterHostUngetc}) {
          const std::string where = std::string(lineEnd[0] == '\r' ? "CRLF" : "LF") +
                                    (binary ? ", binary" : ", text") + ", buffer " +
                                    buffering.name +
                                    (entry == Entry::AfterHostUngetc ? ", after ungetc" : "");
          const Outcome host = hostReads(file.path(), binary, buffering, entry, Reader::Host);
          if (binary && buffering.mode != _IONBF) {
            EXPECT_EQ(host.position, sectionEnd) << where;
          }
          for (Reader reader : {Reader::Load, Reader::OldLoad}) {
            SCOPED_TRACE(
                std::string(reader == Reader::Load ? "KyGxNoteLoad, " : "KyGxNoteOldLoad, ") +
                where);
            const Outcome got = hostReads(file.path(), binary, buffering, entry, reader);
            EXPECT_EQ(got.notes, kNotes);
            EXPECT_EQ(got.result, 0);
            EXPECT_EQ(got.position, host.position);
            EXPECT_EQ(got.restOfLine, "");
            EXPECT_EQ(got.nextLine, kHostNextLine);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace kygx::test
