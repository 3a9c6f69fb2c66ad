// The token rules by which every note command reads its argument text. The
// text is tokenised in place: a token that ends at a delimiter has that
// delimiter overwritten with a terminator, and keyword matches upper-case
// their token in place, so the host gets the text back in that state.
#ifndef KYGX_COMMANDS_TOKEN_CURSOR_H
#define KYGX_COMMANDS_TOKEN_CURSOR_H

#include <cstdint>
#include <span>

namespace kygx {

// Delimiter sets of word tokens. Tabs and carriage returns are ordinary.
inline constexpr char kDelimitSpace[] = " ";
inline constexpr char kDelimitSpaceNewline[] = " \n";
inline constexpr char kDelimitQuote[] = "\"";

// A cursor over one modifiable, terminated argument text. A null text reads
// as an empty one.
class TokenCursor {
 public:
  explicit TokenCursor(char *text);

  // Word token: passes over `delimiters`; returns null when the text ends
  // there (the cursor stays at the end). Otherwise returns the token up to
  // the next delimiter or the end, overwrites that one delimiter with a
  // terminator and moves the cursor just past it.
  char *word(const char *delimiters);

  // Quote-delimited field: a word token whose only delimiter is '"', so
  // leading quotes are passed over and spaces belong to the field.
  char *quoted() { return word(kDelimitQuote); }

  // Rest of the text: the text from the cursor to its end, unchanged, or
  // null at the end. Tokens read afterwards come from the start of that
  // rest, and are absent when it was.
  char *rest() const;

  // Leading-space skip: passes over spaces, and only spaces.
  void skipSpaces();

 private:
  char *at_;
};

// Outcome of the leading-digit test.
enum class DigitTest {
  kFails,      // the first character is not a digit 0 to 9
  kPasses,     // the leading digits form a 32-bit signed value
  kOverflows,  // the leading digits exceed INT32_MAX: passes, but names no number
};

// Leading-digit test of `token`: on kPasses `value` is the number formed by
// its leading digits (anything after them is ignored); untouched otherwise.
DigitTest leadingDigits(const char *token, int32_t &value);

// Plain decimal conversion: optional white space, an optional sign, then
// digits up to the first non-digit; no digits gives 0. Returns false (value
// untouched) when the number does not fit a 32-bit signed integer.
bool plainDecimal(const char *text, int32_t &value);

// Converts the letters a to z of `token` to A to Z in place.
void upperCase(char *token);

// Returned by keywordMatch when no keyword matches.
inline constexpr int kNoKeyword = -1;

// Keyword match: upper-cases `token` in place, then returns the index of the
// first of `keywords` that the token begins with, or kNoKeyword.
int keywordMatch(char *token, std::span<const char *const> keywords);

// Exact keyword match: upper-cases `token` in place, then tells whether it
// equals `keyword` entirely.
bool exactKeyword(char *token, const char *keyword);

}  // namespace kygx

#endif  // KYGX_COMMANDS_TOKEN_CURSOR_H
