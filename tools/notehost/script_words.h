// The words of one script line.
#ifndef NOTEHOST_SCRIPT_WORDS_H
#define NOTEHOST_SCRIPT_WORDS_H

#include <string_view>

namespace notehost {

// True for the characters that separate words: the space and the tab.
bool isBlank(char c);

// True when the line holds nothing to do: only blanks, or a first non-blank
// character "#".
bool isSkippedLine(std::string_view line);

// True when `name` can name an object: one or more letters, digits, "_", "-"
// and ".", in ASCII.
bool isObjectName(std::string_view name);

// A cursor over one line that hands out its words, which blanks separate.
class Words {
 public:
  explicit Words(std::string_view line) : line_(line) {}

  // Returns the next word, passing over the blanks before it; empty when
  // only blanks remain. The cursor stops right after the word.
  std::string_view next();

  // True when only blanks remain after the cursor.
  bool atEnd() const;

  // Returns the text after the one character that ended the last word (the
  // rest of the line as it stands, blanks included); empty when the word
  // ended the line.
  std::string_view restAfterOneBlank() const;

 private:
  std::string_view line_;
  std::size_t cursor_ = 0;
};

}  // namespace notehost

#endif  // NOTEHOST_SCRIPT_WORDS_H
