/*
 * Splits a script line into views of the caller's text without copying it, so that text must
 * outlive the words handed out.
 */
#include "script_words.h"

namespace notehost {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

bool isSkippedLine(std::string_view line) {
  for (char c : line) {
    if (!isBlank(c)) return c == '#';
  }
  return true;
}

bool isObjectName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string_view Words::next() {
  while (cursor_ < line_.size() && isBlank(line_[cursor_])) ++cursor_;
  // When only blanks remained, start equals the line's size and substr gives an empty view.
  const std::size_t start = cursor_;
  while (cursor_ < line_.size() && !isBlank(line_[cursor_])) ++cursor_;
  return line_.substr(start, cursor_ - start);
}

bool Words::atEnd() const {
  for (std::size_t i = cursor_; i < line_.size(); ++i) {
    if (!isBlank(line_[i])) return false;
  }
  return true;
}

std::string_view Words::restAfterOneBlank() const {
  // The check keeps cursor_ + 1 within the line, as substr throws past its end. After "a" in "a
  // b" the cursor is 1 and the result is " b".
  if (cursor_ >= line_.size()) return {};
  return line_.substr(cursor_ + 1);
}

}  // namespace notehost
