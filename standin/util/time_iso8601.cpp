// UTC date-times in the ISO-8601 extended form, converted arithmetically
// (no calendar calls of the C library, which differ between platforms).
#include <cstdint>
#include <optional>
#include <string_view>

#include "time_parse.h"

namespace kystandin::util {
namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Reads `count` digits at `at` as a number; nothing unless all are digits.
std::optional<int32_t> fixedDigits(std::string_view text, std::size_t at, std::size_t count) {
  // This bounds check lets a caller ask for positions past the end and get nothing, which the
  // offset parsing in parseIso8601 relies on.
  if (at + count > text.size()) return std::nullopt;
  int32_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!isDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

constexpr bool isLeapYear(int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table; parseIso8601 tests the month before it
// calls this.
constexpr int32_t daysInMonth(int64_t year, int32_t month) {
  constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
constexpr int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Years are counted from March, so that a leap day falls at the end of its year; January and
  // February belong to the year before.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero, so negative years are shifted to round down: year -1 gives era
  // -1 and yearOfEra 399, not a negative remainder.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // March counts as month 0, and (153 * m + 2) / 5 is the number of days before month m: 31 for
  // April (m = 1), 61 for May (m = 2).
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days. For 1970-01-01 the year becomes 1969, era 4, yearOfEra
  // 369 and dayOfYear 306, so dayOfEra is 135080; 4 * 146097 + 135080 is 719468, and the result is
  // 0.
  return era * 146097 + dayOfEra - 719468;
}
static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(daysFromCivil(2000, 3, 1) == 11017);

// Layout of the fixed part YYYY-MM-DDTHH:MM:SS.
constexpr std::size_t kFixedLength = 19;

}  // namespace

std::optional<UtcInstant> parseIso8601(std::string_view text) {
  text = trimBlanks(text);
  // The length is tested first, which keeps the fixed index reads after it within the text.
  if (text.size() < kFixedLength || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const auto year = fixedDigits(text, 0, 4);
  const auto month = fixedDigits(text, 5, 2);
  const auto day = fixedDigits(text, 8, 2);
  const auto hour = fixedDigits(text, 11, 2);
  const auto minute = fixedDigits(text, 14, 2);
  const auto second = fixedDigits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 ||
      *minute > 59 || *second > 59) {
    return std::nullopt;
  }

  std::size_t at = kFixedLength;
  double fraction = 0;
  if (at < text.size() && text[at] == '.') {
    std::size_t end = at + 1;
    while (end < text.size() && isDigit(text[end])) ++end;
    // A point needs at least one digit after it, so "12:00:00.Z" is refused.
    if (end == at + 1) return std::nullopt;
    // ".25" is a valid decimal text on its own.
    const auto converted = decimalToDouble(text.substr(at, end - at), false);
    if (!converted) return std::nullopt;
    fraction = *converted;
    at = end;
  }

  int64_t offsetSeconds = 0;
  if (at < text.size() && text[at] == 'Z') {
    ++at;
  } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
    const bool behind = text[at] == '-';
    const auto offsetHour = fixedDigits(text, at + 1, 2);
    const auto offsetMinute = fixedDigits(text, at + 4, 2);
    // The two fields were read before the length was known to suffice; a short text made them
    // empty. The length test still has to come before text[at + 3] is read.
    if (at + 3 >= text.size() || text[at + 3] != ':' || !offsetHour || !offsetMinute ||
        *offsetHour > 23 || *offsetMinute > 59) {
      return std::nullopt;
    }
    // The offset is how far local time runs ahead of UTC, so it is subtracted below:
    // 02:00:00+02:00 gives 7200 and comes out as 00:00:00Z.
    offsetSeconds = (int64_t{*offsetHour} * 3600 + int64_t{*offsetMinute} * 60) * (behind ? -1 : 1);
    at += 6;
  } else {
    return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;

  UtcInstant instant;
  instant.wholeSeconds = daysFromCivil(*year, *month, *day) * kSecondsPerDay +
                         *hour * int64_t{3600} + *minute * int64_t{60} + *second - offsetSeconds;
  instant.fraction = fraction;
  return instant;
}

}  // namespace kystandin::util
