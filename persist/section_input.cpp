#include "section_input.h"

#include "number_scan.h"

namespace kygx {
namespace {

// One character of the host's file through a documented runtime function.
// Windows: msvcrt's fgetc, not the _getc_nolock macro, which reads the FILE
// record's fields and so depends on one runtime's layout and buffering.
// Elsewhere POSIX getc_unlocked: the host calls on one thread.
inline int readChar(std::FILE *in) {
#if defined(_WIN32)
  return std::fgetc(in);
#else
  return getc_unlocked(in);
#endif
}

}  // namespace

int SectionInput::next() {
  std::FILE *in = *file_;
  if (held_ != EOF) {
    if (heldFrom_ == in) {
      const int c = held_;
      held_ = EOF;
      return c;
    }
    giveBack();  // the record now names another file: the character is its old one's
  }
  return in == nullptr ? EOF : readChar(in);
}

void SectionInput::hold(int c) {
  if (c == EOF) return;
  held_ = c;
  heldFrom_ = *file_;
}

void SectionInput::giveBack() {
  if (held_ == EOF) return;
  std::ungetc(held_, heldFrom_);
  held_ = EOF;
}

int SectionInput::skipSpace() {
  int c = next();
  while (isCSpace(c)) c = next();
  return c;
}

bool SectionInput::readToken(TokenBuffer &buffer) {
  buffer[0] = '\0';
  int c = skipSpace();
  if (c == EOF) return false;
  std::size_t stored = 0;
  while (c != EOF && !isCSpace(c)) {
    if (stored < kTokenCapacity - 1) buffer[stored++] = static_cast<char>(c);  // beyond: dropped
    c = next();
  }
  hold(c);  // the white space that ended the token
  buffer[stored] = '\0';
  return true;
}

void SectionInput::skipRestOfLine() {
  int c = next();
  while (c != EOF && c != '\n') c = next();
}

template <typename Scanner>
bool SectionInput::scan(Scanner &scanner) {
  int c = skipSpace();
  if (c == EOF) return false;
  while (c != EOF && scanner.feed(c)) c = next();
  hold(c);  // the character that no number text can go on with
  return scanner.complete();
}

bool SectionInput::scanInt(int32_t *value) {
  IntScanner scanner;
  if (!scan(scanner) || !scanner.fits()) return false;
  *value = scanner.value();
  return true;
}

bool SectionInput::scanDouble(double *value) {
  FloatScanner scanner;
  if (!scan(scanner)) return false;
  *value = scanner.value();
  return true;
}

void SectionInput::readRestOfLine(TokenBuffer &buffer) {
  buffer[0] = '\0';
  giveBack();  // the host's service reads the same file on its own
  std::FILE *in = *file_;
  if (in != nullptr) KyUtReadRestOfLine(in, buffer);
}

}  // namespace kygx
