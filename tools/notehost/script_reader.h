// Reading a script line by line, from a file or from standard input.
#ifndef NOTEHOST_SCRIPT_READER_H
#define NOTEHOST_SCRIPT_READER_H

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

namespace notehost {

// The longest script line kept: a longer one is read to its end and reported
// as too long instead of being cut into a different directive.
inline constexpr std::size_t kMaxLineLength = 65536;

// Reads the lines of an open file, counting them from 1.
class ScriptReader {
 public:
  // Reads `file`, which stays the caller's; writes `prompt` to standard
  // output before each line when it is not empty.
  ScriptReader(std::FILE *file, std::string prompt) : file_(file), prompt_(std::move(prompt)) {}

  // Reads the next line into `line` without its line end ("\n" or "\r\n");
  // false at the end of the input. `tooLong` tells that the line exceeded
  // kMaxLineLength and `line` holds only its start.
  bool next(std::string &line, bool &tooLong);

  // The number of the line read last.
  std::size_t lineNumber() const { return lineNumber_; }

 private:
  std::FILE *file_;
  std::string prompt_;
  std::size_t lineNumber_ = 0;
};

}  // namespace notehost

#endif  // NOTEHOST_SCRIPT_READER_H
