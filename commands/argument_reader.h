// Reading a command's fields with one reject path: each check that fails
// marks the reader failed, and the command answers MsgNack in one place when
// it is, instead of a test and a rejection after every field.
#ifndef KYGX_COMMANDS_ARGUMENT_READER_H
#define KYGX_COMMANDS_ARGUMENT_READER_H

#include <cstdint>
#include <optional>
#include <span>

#include "token_cursor.h"

namespace kygx {

// A note number or count read from a field that passed its test: the value,
// or none when the digits go beyond the 32-bit signed range. Such a number
// names no note (it never wraps to another) and counts nothing; a command
// that would create a note with it or use it as a count rejects.
using FieldNumber = std::optional<int32_t>;

// A field that holds a number or, in its place, one keyword (ALL, CLEAR).
struct NumberOrKeyword {
  bool isKeyword;      // the field was the keyword
  FieldNumber number;  // the field's number, when it was no keyword
};

// The token rules of TokenCursor over a command's argument text, with checks
// of the fields read. Tokens are read whatever the verdict, so the host gets
// the text back as the token rules leave it; a check made after a failure
// examines nothing (it neither converts nor upper-cases) and gives 0 or
// kNoKeyword.
class ArgumentReader : public TokenCursor {
 public:
  explicit ArgumentReader(char *text) : TokenCursor(text) {}

  // True once a check has failed: the command is to answer MsgNack.
  bool failed() const { return failed_; }

  // The field must be present. Returns it.
  char *require(char *field) {
    check(field != nullptr);
    return field;
  }

  // Leading-digit test: the field must be present and begin with a digit.
  // Returns the value of its leading digits, none beyond the 32-bit range
  // (0 after a failure).
  FieldNumber number(const char *field) {
    int32_t value = 0;
    if (!check(field != nullptr)) return value;
    const DigitTest test = leadingDigits(field, value);
    if (test == DigitTest::kOverflows) return std::nullopt;
    check(test == DigitTest::kPasses);
    return value;
  }

  // Plain decimal conversion of a present field, without the leading-digit
  // test: its value, none beyond the 32-bit range (0 after a failure).
  FieldNumber decimal(const char *field) {
    int32_t value = 0;
    if (!check(field != nullptr)) return value;
    if (!plainDecimalToInt(field, value)) return std::nullopt;
    return value;
  }

  // Keyword match of a present field against `keywords`: returns the index
  // of the first that matches; none matching fails.
  int keyword(char *field, std::span<const char *const> keywords) {
    if (!check(field != nullptr)) return kNoKeyword;
    const int match = keywordMatch(field, keywords);
    check(match != kNoKeyword);
    return match;
  }

  // A present field that passes the leading-digit test, or else equals
  // `keyword` by exact keyword match; anything else fails.
  NumberOrKeyword numberOr(char *field, const char *keyword);

 private:
  // Records a failed check; true while every check has passed.
  bool check(bool passes) {
    if (!passes) failed_ = true;
    return !failed_;
  }

  bool failed_ = false;
};

}  // namespace kygx

#endif  // KYGX_COMMANDS_ARGUMENT_READER_H
