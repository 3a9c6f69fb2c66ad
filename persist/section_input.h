// The reads of the note section reader: tokens, comment skips, numbers and
// the rest of a line, from a file that is looked up again at every read.
#ifndef KYGX_PERSIST_SECTION_INPUT_H
#define KYGX_PERSIST_SECTION_INPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "ky_host.h"
#include "section_observer.h"

namespace kygx {

// Capacity of each of the reader's token buffers: 79 characters plus the
// terminator. A longer token keeps its first 79 characters.
inline constexpr std::size_t kTokenCapacity = 80;
using TokenBuffer = char[kTokenCapacity];

static_assert(kTokenCapacity >= KY_UT_REST_OF_LINE_CAPACITY,
              "the value buffer also receives the rest of a MESSAGE line");

// Reads from the file that `*file` names at the moment of each read, so one
// reader serves a file handed over directly and one held in a host record.
// A null file reads as an ended one.
//
// The host's FILE is touched through the C runtime's documented functions
// only (on Windows the shared msvcrt's fgetc and ungetc; elsewhere
// getc_unlocked, as the host calls on one thread), one call per character.
// The character that ends a token or a number is held here, read ahead, and
// is the next one every read sees. It goes back to its file with one ungetc,
// right after it was read, only where the file changes hands: before the
// host's KyUtReadRestOfLine reads the same file, and when the input is
// destroyed (the host then finds the file just after the last token read).
// `observer`, when not null, hears what the reads and the reader drop.
class SectionInput {
 public:
  SectionInput(std::FILE *const *file, SectionObserver *observer)
      : file_(file), observer_(observer) {}
  ~SectionInput() { giveBack(); }
  SectionInput(const SectionInput &) = delete;
  SectionInput &operator=(const SectionInput &) = delete;

  // Passes over white space, then reads a token into `buffer` ("%s" reading):
  // its first 79 characters are kept and the rest of it is read and dropped.
  // The white space after it stays unread. False when the file ended first.
  bool readToken(TokenBuffer &buffer);

  // What readStartTime found.
  enum class StartRead {
    kEnded,   // the file ended first
    kNumber,  // a token that is one whole number text
    kOther,   // a token that is not, or not only, a number text
  };

  // Reads a token as readToken does, and sets `*start` to the conversion of
  // the number text that begins the whole token, however long (0 when it
  // begins with none): an interval's start time, which the writer writes in
  // up to 317 characters. Holds no more of the token than the buffer does.
  StartRead readStartTime(TokenBuffer &buffer, double *start);

  // Reads and drops the rest of the line, its newline included.
  void skipRestOfLine();

  // "%d" scanning: passes over white space, then consumes the longest
  // beginning of a signed decimal integer. True, with `*value` set, only when
  // that is a whole integer within the int32_t range; otherwise what was
  // consumed is lost and the text after it stays for the next read.
  bool scanInt(int32_t *value);

  // "%lf" scanning, by the same rule: true, with `*value` set, when the
  // beginning consumed is a whole number text (see number_scan.h).
  bool scanDouble(double *value);

  // The rest of the line through the host's KyUtReadRestOfLine.
  void readRestOfLine(TokenBuffer &buffer);

  // The observer given; null for none.
  SectionObserver *observer() const { return observer_; }

  // Hands `report` to the observer (which must be set), with the file and
  // the character held, from which it can tell where the next read begins.
  void tell(ReadReport report) const;

 private:
  // The next character of the current file (the one held, if it came from
  // that file), consumed; EOF at the end or without a file.
  int next();
  // Holds `c`, just returned by next(), as the next character to read; EOF
  // is not held (the next read finds the end again).
  void hold(int c);
  // Hands the held character back to its file with ungetc; nothing held then.
  void giveBack();
  // readToken (kOther for every token), and with kConvert readStartTime.
  template <bool kConvert>
  StartRead readWord(TokenBuffer &buffer, double *start);
  // Passes over white space; returns the first other character, consumed,
  // or EOF when the file has ended.
  int skipSpace();

  std::FILE *const *file_;
  std::FILE *heldFrom_ = nullptr;  // the file the held character came from
  int held_ = EOF;                 // EOF: none held
  SectionObserver *const observer_;
};

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_INPUT_H
