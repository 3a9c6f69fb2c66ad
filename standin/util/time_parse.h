// Parsers of the time texts that KyUtTextToTime reads. Both accept blanks
// (space, tab, CR, LF) around the text and nothing else beyond the form,
// and neither depends on the process's locale.
#ifndef KYGX_STANDIN_UTIL_TIME_PARSE_H
#define KYGX_STANDIN_UTIL_TIME_PARSE_H

#include <cstdint>
#include <optional>
#include <string_view>

namespace kystandin::util {

// An instant as whole seconds since 1970-01-01T00:00:00Z plus a fraction of
// a second in [0, 1].
struct UtcInstant {
  int64_t wholeSeconds = 0;
  double fraction = 0;
};

// Plain decimal seconds: [sign] digits [. digits] [e [sign] digits], with at
// least one mantissa digit. Nothing when the text is not one such number or
// it lies beyond a double's range.
std::optional<double> parseSeconds(std::string_view text);

// A UTC date-time YYYY-MM-DDTHH:MM:SS[.fraction] followed by Z or by an
// offset +hh:mm / -hh:mm; every field checked against its range (leap years
// included, no leap second). Nothing when the text is not one.
std::optional<UtcInstant> parseIso8601(std::string_view text);

// The correctly rounded double of `text`, digits with at most one point
// and, when `exponentAllowed`, an exponent; no sign. The same on every
// target whatever the x87 control word. Nothing when the text is not whole
// such a number or its value lies beyond a double's range (an overflow, or
// nonzero digits that round to 0).
std::optional<double> decimalToDouble(std::string_view text, bool exponentAllowed);

// The text without the blanks at its ends.
std::string_view trimBlanks(std::string_view text);

// True for '0' to '9' only.
constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace kystandin::util

#endif  // KYGX_STANDIN_UTIL_TIME_PARSE_H
