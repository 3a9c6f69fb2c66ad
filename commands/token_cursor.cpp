#include "token_cursor.h"

#include <cctype>
#include <cstring>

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

// Digits 0 to 9 only: a byte with the high bit set never is one.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads the digits at `text` (at least one) into `value`; false when the
// number exceeds `limit`, which is at most 2^31.
bool readDigits(const char *text, int64_t limit, int64_t &value) {
  value = 0;
  for (; isDigit(*text); ++text) {
    value = value * 10 + (*text - '0');
    if (value > limit) return false;  // stops before the sum can grow further
  }
  return true;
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

DigitTest leadingDigits(const char *token, int32_t &value) {
  if (!isDigit(*token)) return DigitTest::kFails;
  int64_t read = 0;
  if (!readDigits(token, INT32_MAX, read)) return DigitTest::kOverflows;
  value = static_cast<int32_t>(read);
  return DigitTest::kPasses;
}

bool plainDecimal(const char *text, int32_t &value) {
  while (std::isspace(static_cast<unsigned char>(*text)) != 0) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  int64_t read = 0;
  if (!readDigits(text, negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX, read)) {
    return false;
  }
  value = static_cast<int32_t>(negative ? -read : read);
  return true;
}

void upperCase(char *token) {
  for (; *token != '\0'; ++token) {
    if (*token >= 'a' && *token <= 'z') *token = static_cast<char>(*token - 'a' + 'A');
  }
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
