// How notehost prints texts and times, and how it reads numbers and the
// escapes of a command's argument text.
#ifndef NOTEHOST_TEXT_FORMAT_H
#define NOTEHOST_TEXT_FORMAT_H

#include <cstdint>
#include <string>
#include <string_view>

namespace notehost {

// Returns `text` in double quotes with \n, \r, \t, \\ and \" escaped, a NUL
// byte as \0 and every other byte below 0x20 or above 0x7e as \xHH.
std::string quoteText(std::string_view text);

// Appends `byte` as two lower-case hex digits ("0a", "ff").
void appendHex(std::string &out, unsigned char byte);

// Returns the shortest fixed-point form of `time` that reads back to the same
// double: 12.5, 250, -30, 0.123457. No exponent is ever written.
std::string formatTime(double time);

// Reads the whole of `word` as a finite decimal number (an exponent is
// allowed); false, `time` unchanged, when it is anything else.
bool parseTime(std::string_view word, double &time);

// Reads the whole of `word` as a decimal integer with an optional sign that
// fits 32 bits; false, `value` unchanged, otherwise.
bool parseInt32(std::string_view word, int32_t &value);

// The same for an unsigned 32-bit count, without a sign.
bool parseUint32(std::string_view word, uint32_t &value);

// Returns `text` with the escapes \n, \r, \t and \\ replaced by the
// characters they stand for; any other backslash stays as it is.
std::string decodeEscapes(std::string_view text);

}  // namespace notehost

#endif  // NOTEHOST_TEXT_FORMAT_H
