#include "token_cursor.h"

#include <cstring>

#include "char_class.h"

namespace kygx {
namespace {

char emptyText[] = "";

// Characters of a one-delimiter token compared in place before the rest is
// handed to the library's scan, whose call costs more than a short token.
constexpr std::size_t kShortToken = 8;

// True when `c` is one of `delimiters`; the terminator never is.
bool isDelimiter(char c, const char *delimiters) {
  if (c == '\0') return false;
  for (const char *d = delimiters; *d != '\0'; ++d) {
    if (*d == c) return true;
  }
  return false;
}

}  // namespace

TokenCursor::TokenCursor(char *text) : at_(text != nullptr ? text : emptyText) {}

char *TokenCursor::word(const char *delimiters) {
  if (delimiters[0] != '\0' && delimiters[1] == '\0') {
    // One delimiter, as a quoted field or a space-ended word has: each
    // character is compared with it alone, and past the first few the rest
    // is left to the library's scan for one character (a message), which
    // stops at the terminator too.
    const char delimiter = delimiters[0];
    while (*at_ == delimiter) ++at_;
    if (*at_ == '\0') return nullptr;
    char *token = at_;
    for (std::size_t i = 0; i < kShortToken && *at_ != '\0' && *at_ != delimiter; ++i) ++at_;
    if (*at_ != '\0' && *at_ != delimiter) at_ += std::strcspn(at_, delimiters);
    if (*at_ != '\0') *at_++ = '\0';  // exactly one delimiter is consumed
    return token;
  }
  while (isDelimiter(*at_, delimiters)) ++at_;
  if (*at_ == '\0') return nullptr;
  char *token = at_;
  while (*at_ != '\0' && !isDelimiter(*at_, delimiters)) ++at_;
  if (*at_ != '\0') *at_++ = '\0';  // exactly one delimiter is consumed
  return token;
}

char *TokenCursor::rest() const {
  return *at_ != '\0' ? at_ : nullptr;
}

void TokenCursor::skipSpaces() {
  while (*at_ == ' ') ++at_;
}

int keywordMatch(char *token, std::span<const char *const> keywords) {
  upperCase(token);
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    if (std::strncmp(token, keywords[i], std::strlen(keywords[i])) == 0) {
      return static_cast<int>(i);
    }
  }
  return kNoKeyword;
}

bool exactKeyword(char *token, const char *keyword) {
  upperCase(token);
  return std::strcmp(token, keyword) == 0;
}

}  // namespace kygx
