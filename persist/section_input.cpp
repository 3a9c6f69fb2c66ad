#include "section_input.h"

#include "number_scan.h"

namespace kygx {
namespace {

// One character from the file without a library call each: the host calls
// the plug-in on one thread, so the stream's lock is not needed per read.
inline int readChar(std::FILE *in) {
#if defined(_WIN32)
  return _getc_nolock(in);
#else
  return getc_unlocked(in);
#endif
}

}  // namespace

std::FILE *SectionInput::skipSpace() {
  std::FILE *in = file();
  if (in == nullptr) return nullptr;
  int c = readChar(in);
  while (isCSpace(c)) c = readChar(in);
  if (c == EOF) return nullptr;
  std::ungetc(c, in);
  return in;
}

bool SectionInput::readToken(TokenBuffer &buffer) {
  buffer[0] = '\0';
  std::FILE *in = skipSpace();
  if (in == nullptr) return false;
  std::size_t stored = 0;
  int c = readChar(in);
  while (c != EOF && !isCSpace(c)) {
    if (stored < kTokenCapacity - 1) buffer[stored++] = static_cast<char>(c);  // beyond: dropped
    c = readChar(in);
  }
  if (c != EOF) std::ungetc(c, in);  // the white space that ended the token
  buffer[stored] = '\0';
  return true;
}

void SectionInput::skipRestOfLine() {
  std::FILE *in = file();
  if (in == nullptr) return;
  int c = readChar(in);
  while (c != EOF && c != '\n') c = readChar(in);
}

template <typename Scanner>
bool SectionInput::scan(Scanner &scanner) {
  std::FILE *in = skipSpace();
  if (in == nullptr) return false;
  int c = readChar(in);
  while (c != EOF && scanner.feed(c)) c = readChar(in);
  if (c != EOF) std::ungetc(c, in);  // the character that no number text can go on with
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
  std::FILE *in = file();
  if (in != nullptr) KyUtReadRestOfLine(in, buffer);
}

}  // namespace kygx
