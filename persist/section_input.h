// The reads of the note section reader: tokens, comment skips, numbers and
// the rest of a line, from a file that is looked up again at every read.
#ifndef KYGX_PERSIST_SECTION_INPUT_H
#define KYGX_PERSIST_SECTION_INPUT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "ky_host.h"

namespace kygx {

// Capacity of each of the reader's token buffers: 79 characters plus the
// terminator. A longer token keeps its first 79 characters.
inline constexpr std::size_t kTokenCapacity = 80;
using TokenBuffer = char[kTokenCapacity];

static_assert(kTokenCapacity >= KY_UT_REST_OF_LINE_CAPACITY,
              "the value buffer also receives the rest of a MESSAGE line");

// Reads from the file that `*file` names at the moment of each read, so one
// reader serves a file handed over directly and one held in a host record.
// A null file reads as an ended one. At most one character is pushed back,
// and only right after it was read.
class SectionInput {
 public:
  explicit SectionInput(std::FILE *const *file) : file_(file) {}

  // Passes over white space, then reads a token into `buffer` ("%s" reading):
  // its first 79 characters are kept and the rest of it is read and dropped.
  // The white space after it stays unread. False when the file ended first.
  bool readToken(TokenBuffer &buffer);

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

 private:
  std::FILE *file() const { return *file_; }
  // Passes over white space; returns the file, or null when it has ended.
  std::FILE *skipSpace();
  template <typename Scanner>
  bool scan(Scanner &scanner);

  std::FILE *const *file_;
};

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_INPUT_H
