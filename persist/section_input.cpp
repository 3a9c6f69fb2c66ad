#include "section_input.h"

#include "char_class.h"
#include "number_scan.h"

namespace kygx {
namespace {

// One character of the host's file through a documented runtime function.
// Windows: msvcrt's fgetc, not the _getc_nolock macro, which reads the FILE
// record's fields and so depends on one runtime's layout and buffering.
// Elsewhere POSIX getc_unlocked: the host calls on one thread. Without a
// file, EOF: the file is looked up once per read and the test leaves the
// loops that call this.
inline int readChar(std::FILE *in) {
  if (in == nullptr) return EOF;
#if defined(_WIN32)
  return std::fgetc(in);
#else
  return getc_unlocked(in);
#endif
}

}  // namespace

inline int SectionInput::next() {
  std::FILE *in = *file_;
  if (held_ != EOF) {
    if (heldFrom_ == in) {
      const int c = held_;
      held_ = EOF;
      return c;
    }
    giveBack();  // the record now names another file: the character is its old one's
  }
  return readChar(in);
}

inline void SectionInput::hold(int c) {
  if (c == EOF) return;
  held_ = c;
  heldFrom_ = *file_;
}

void SectionInput::giveBack() {
  if (held_ == EOF) return;
  std::ungetc(held_, heldFrom_);
  held_ = EOF;
}

inline int SectionInput::skipSpace() {
  int c = next();
  if (!isCSpace(c)) return c;
  // Only a character from the current file is white space, so there is
  // one; it cannot change during one read, so it is looked up once.
  std::FILE *in = *file_;
  do {
    c = readChar(in);
  } while (isCSpace(c));
  return c;
}

template <bool kConvert>
SectionInput::StartRead SectionInput::readWord(TokenBuffer &buffer, double *start) {
  int c = skipSpace();
  if (c == EOF) {
    buffer[0] = '\0';
    return StartRead::kEnded;
  }
  std::FILE *in = *file_;  // c came from it
  std::size_t stored = 0;
  // Keeps c, a character of the token, while there is room, and reads the
  // next one. The rest of a long token is read and dropped; an observer
  // hears of each dropped character, so that the characters kept cost no
  // test.
  const auto advance = [&] {
    if (stored < kTokenCapacity - 1) {
      buffer[stored++] = static_cast<char>(c);
    } else if (!kConvert && observer_ != nullptr) {
      buffer[stored] = '\0';
      tell({.event = ReadEvent::kWordCut, .word = buffer});
    }
    c = readChar(in);
    return c;
  };
  StartRead read = StartRead::kOther;
  if constexpr (kConvert) {
    const ScannedNumber number = scanNumber(c, advance);  // leaves c after the number
    *start = number.value;
    if (number.whole) read = StartRead::kNumber;
  }
  while (c != EOF && !isCSpace(c)) {
    read = StartRead::kOther;  // the token goes on past its number
    advance();
  }
  hold(c);  // the white space that ended the token
  buffer[stored] = '\0';
  return read;
}

bool SectionInput::readToken(TokenBuffer &buffer) {
  return readWord<false>(buffer, nullptr) != StartRead::kEnded;
}

SectionInput::StartRead SectionInput::readStartTime(TokenBuffer &buffer, double *start) {
  return readWord<true>(buffer, start);
}

void SectionInput::skipRestOfLine() {
  int c = next();
  if (c == EOF || c == '\n') return;
  std::FILE *in = *file_;  // c came from it
  do {
    c = readChar(in);
  } while (c != EOF && c != '\n');
}

bool SectionInput::scanInt(int32_t *value) {
  int c = skipSpace();
  if (c == EOF) return false;
  std::FILE *in = *file_;  // c came from it
  IntScanner scanner;
  while (c != EOF && scanner.feed(c)) c = readChar(in);
  hold(c);                            // the character that no integer text can go on with
  if (!scanner.fits()) return false;  // no integer text, or one beyond the range
  *value = scanner.value();
  return true;
}

bool SectionInput::scanDouble(double *value) {
  const int c = skipSpace();
  if (c == EOF) return false;
  std::FILE *in = *file_;  // c came from it
  const ScannedNumber number = scanNumber(c, [in] { return readChar(in); });
  hold(number.next);  // the character that no number text can go on with
  if (!number.whole) return false;
  *value = number.value;
  return true;
}

void SectionInput::tell(ReadReport report) const {
  report.file = *file_;
  report.heldBack = held_ != EOF && heldFrom_ == report.file ? 1 : 0;
  observer_->onRead(report);
}

void SectionInput::readRestOfLine(TokenBuffer &buffer) {
  buffer[0] = '\0';
  giveBack();  // the host's service reads the same file on its own
  std::FILE *in = *file_;
  if (in != nullptr) KyUtReadRestOfLine(in, buffer);
}

}  // namespace kygx
