// Plain decimal seconds, read without the locale: the form is checked here,
// the digits converted by decimalToDouble.
#include <optional>
#include <string_view>

#include "time_parse.h"

namespace kystandin::util {
namespace {

constexpr bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Advances `at` past the digits of `text` from there; returns how many.
std::size_t skipDigits(std::string_view text, std::size_t &at) {
  const std::size_t begin = at;
  while (at < text.size() && isDigit(text[at])) ++at;
  return at - begin;
}

}  // namespace

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<double> parseSeconds(std::string_view text) {
  text = trimBlanks(text);
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    negative = text[at] == '-';
    ++at;
  }
  const std::size_t numberBegin = at;  // the sign is applied here
  std::size_t digits = skipDigits(text, at);
  if (at < text.size() && text[at] == '.') {
    ++at;
    digits += skipDigits(text, at);
  }
  if (digits == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (skipDigits(text, at) == 0) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  const auto value = decimalToDouble(text.substr(numberBegin), true);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

}  // namespace kystandin::util
