// The token rules by which every note command reads its argument text (its
// numbers by the digit reader's conversions, which this header brings). The
// text is tokenised in place: a token that ends at a delimiter has that
// delimiter overwritten with a terminator, and keyword matches upper-case
// their token in place, so the host gets the text back in that state.
#ifndef KYGX_COMMANDS_TOKEN_CURSOR_H
#define KYGX_COMMANDS_TOKEN_CURSOR_H

#include <cstdint>
#include <span>

#include "digit_reader.h"  // the leading-digit test and the plain decimal conversion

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
