/*
 * Consumes a script character by character through stdio, so an overlong line is read to its end
 * while only its first kMaxLineLength characters are kept.
 */
#include "script_reader.h"

namespace notehost {

bool ScriptReader::next(std::string &line, bool &tooLong) {
  if (!prompt_.empty()) {
    std::fputs(prompt_.c_str(), stdout);
    std::fflush(stdout);
  }
  line.clear();
  tooLong = false;
  int c = std::getc(file_);
  // Only an EOF before any character ends the input; a last line without a newline is still
  // returned.
  if (c == EOF) {
    if (!prompt_.empty()) std::fputc('\n', stdout);  // leave the terminal on a fresh line
    return false;
  }
  for (; c != EOF && c != '\n'; c = std::getc(file_)) {
    if (line.size() < kMaxLineLength) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++lineNumber_;
  return true;
}

}  // namespace notehost
