// KyUtReadRestOfLine: the rest of a file line into an 80-byte buffer.
#include <cstdio>

#include "kystandin.h"

namespace {

// Characters stored at most: the capacity less the terminator.
constexpr int kMaxStored = KY_UT_REST_OF_LINE_CAPACITY - 1;

}  // namespace

void KY_CALL KyUtReadRestOfLine(FILE *file, char *buffer) {
  if (buffer == nullptr) return;
  buffer[0] = '\0';
  if (file == nullptr) return;

  int c = std::getc(file);
  while (c == ' ' || c == '\t') c = std::getc(file);

  int stored = 0;
  while (c != EOF && c != '\n') {
    if (c == '\r') {
      const int next = std::getc(file);
      if (next == '\n') break;  // CRLF: the line end, not part of the text
      std::ungetc(next, file);  // a lone CR is text (ungetc of EOF does nothing)
    }
    if (stored < kMaxStored) buffer[stored++] = static_cast<char>(c);  // beyond: dropped
    c = std::getc(file);
  }
  buffer[stored] = '\0';
}
