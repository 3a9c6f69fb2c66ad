/*
 * Converts between values and their one-line printed or scripted form. The number parsers rely on
 * from_chars, which ignores the locale, and assign the caller's variable only after the whole word
 * was accepted. quoteText and decodeEscapes are not full inverses: the forms \", \0 and \xHH are
 * written but not decoded.
 */
#include "text_format.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace notehost {

namespace {

// Room for the longest shortest fixed form of a double: 309 integer digits,
// or a subnormal's 0. and 1074 fractional digits at worst, with a sign.
constexpr std::size_t kTimeTextCapacity = 1100;

constexpr char kHexDigits[] = "0123456789abcdef";

// Passes over one leading plus sign, which from_chars does not take; a sign
// after it is left for from_chars to reject.
const char *skipPlus(const char *first, const char *last) {
  // Keeping a plus that stands before a minus makes "+-5" fail instead of reading as -5. "+5" is
  // parsed as "5", and a lone "+" leaves an empty range, which from_chars rejects.
  if (first != last && *first == '+' && (last - first == 1 || first[1] != '-')) ++first;
  return first;
}

}  // namespace

std::string quoteText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\0':
        quoted += "\\0";
        break;
      default:
        // The test uses the unsigned value because char may be signed; byte 0xc3 would otherwise
        // be negative. It prints as \xc3, so UTF-8 text comes out as one escape per byte beyond
        // ASCII.
        if (byte < 0x20 || byte > 0x7e) {
          quoted += "\\x";
          appendHex(quoted, byte);
        } else {
          quoted += c;
        }
    }
  }
  quoted += '"';
  return quoted;
}

void appendHex(std::string &out, unsigned char byte) {
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0f];
}

std::string formatTime(double time) {
  // NaN and the infinities have no digits to print, so they get fixed words here; a NaN's sign is
  // dropped.
  if (std::isnan(time)) return "nan";
  if (std::isinf(time)) return time < 0 ? "-inf" : "inf";
  char buffer[kTimeTextCapacity];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, time, std::chars_format::fixed);
  if (result.ec != std::errc()) return "?";
  return std::string(buffer, result.ptr);
}

bool parseTime(std::string_view word, double &time) {
  if (word.empty()) return false;
  const char *last = word.data() + word.size();
  const char *first = skipPlus(word.data(), last);
  double value = 0;
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  // The end check rejects trailing characters, as in "12x", and isfinite rejects "inf" and "nan",
  // which from_chars accepts.
  if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value)) return false;
  time = value;
  return true;
}

bool parseInt32(std::string_view word, int32_t &value) {
  if (word.empty()) return false;
  const char *last = word.data() + word.size();
  const char *first = skipPlus(word.data(), last);
  int32_t parsed = 0;
  const auto result = std::from_chars(first, last, parsed);
  if (result.ec != std::errc() || result.ptr != last) return false;
  value = parsed;
  return true;
}

bool parseUint32(std::string_view word, uint32_t &value) {
  // Without skipPlus a leading "+" fails here, and from_chars takes no minus sign for an unsigned
  // type.
  const char *first = word.data();
  const char *last = first + word.size();
  uint32_t parsed = 0;
  const auto result = std::from_chars(first, last, parsed);
  if (word.empty() || result.ec != std::errc() || result.ptr != last) return false;
  value = parsed;
  return true;
}

std::string decodeEscapes(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A backslash that ends the text has nothing to pair with and is copied like an ordinary
    // character.
    if (text[i] != '\\' || i + 1 == text.size()) {
      decoded += text[i];
      continue;
    }
    switch (text[i + 1]) {
      case 'n':
        decoded += '\n';
        break;
      case 'r':
        decoded += '\r';
        break;
      case 't':
        decoded += '\t';
        break;
      case '\\':
        decoded += '\\';
        break;
      default:
        decoded += '\\';
        // This continues the for loop and so skips the ++i below: the next character is handled on
        // its own turn, and \q stays \q.
        continue;  // not an escape: keep the backslash alone
    }
    ++i;
  }
  return decoded;
}

}  // namespace notehost
