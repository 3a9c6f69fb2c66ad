// The character classes and the upper-casing of every reader of the plug-in,
// the note section's and the commands': those of the C locale, whatever
// locale the host process has set, so that a text reads the same in every
// host. The classes stand in one table indexed by the byte (one load per
// character in the readers' loops); a byte with the high bit set is in none.
#ifndef KYGX_TEXT_CHAR_CLASS_H
#define KYGX_TEXT_CHAR_CLASS_H

#include <array>
#include <cstdint>

namespace kygx {

// Class bits of the table.
inline constexpr uint8_t kClassSpace = 1;  // space, tab, newline, CR, VT, FF
inline constexpr uint8_t kClassDigit = 2;  // 0 to 9
inline constexpr uint8_t kClassLower = 4;  // a to z
inline constexpr uint8_t kClassUpper = 8;  // A to Z

inline constexpr std::array<uint8_t, 256> kCharClass = [] {
  std::array<uint8_t, 256> table{};
  for (const char c : {' ', '\t', '\n', '\r', '\v', '\f'})
    table[static_cast<unsigned char>(c)] = kClassSpace;
  for (int c = '0'; c <= '9'; ++c) table[static_cast<std::size_t>(c)] = kClassDigit;
  for (int c = 'a'; c <= 'z'; ++c) table[static_cast<std::size_t>(c)] = kClassLower;
  for (int c = 'A'; c <= 'Z'; ++c) table[static_cast<std::size_t>(c)] = kClassUpper;
  return table;
}();

// The class bits of `c`: a character as getc returns it, or EOF, which falls
// on the byte 0xFF and so is in no class. A `char` is taken as its byte.
inline uint8_t charClass(int c) {
  return kCharClass[static_cast<unsigned char>(c)];
}

// The white space that "%s", "%d" and "%lf" pass over in the C locale and
// that a plain decimal conversion passes over.
inline bool isCSpace(int c) {
  return (charClass(c) & kClassSpace) != 0;
}

// The digits 0 to 9.
inline bool isDigit(int c) {
  return (charClass(c) & kClassDigit) != 0;
}

// The letters a to z and A to Z.
inline bool isLetter(int c) {
  return (charClass(c) & (kClassLower | kClassUpper)) != 0;
}

// The value of the digit `c`, or -1 when `c` is not one of 0 to 9. The
// digits of the table by one subtraction, where the value is wanted (every
// digit of every number a section holds goes through here).
inline int digitValue(int c) {
  const auto digit = static_cast<unsigned>(c) - unsigned{'0'};  // EOF wraps far past 9
  return digit <= 9 ? static_cast<int>(digit) : -1;
}

// The letters a to z, those of the table by two compares. `c` is a char or a
// character as getc returns it; the test is made in the type given, which
// keeps the upper-casing loop over chars in bytes.
template <typename Char>
bool isLower(Char c) {
  return c >= 'a' && c <= 'z';
}

// `c` with a to z made A to Z; every other value (EOF too) unchanged.
template <typename Char>
Char upperAscii(Char c) {
  return isLower(c) ? static_cast<Char>(c - 'a' + 'A') : c;
}

// Upper-cases the letters a to z of the terminated `text` in place; every
// other byte stays as it is. Inline: the section reader upper-cases every
// keyword it reads.
inline void upperCase(char *text) {
  for (; *text != '\0'; ++text) {
    if (isLower(*text)) *text = upperAscii(*text);  // stores only what changes
  }
}

}  // namespace kygx

#endif  // KYGX_TEXT_CHAR_CLASS_H
