// Decimal digits read into integers: the one digit step and the one 32-bit
// signed range that every reader of the plug-in uses (the section's number
// scanners and the commands' integer conversions), and the two integer
// conversions of command texts.
#ifndef KYGX_TEXT_DIGIT_READER_H
#define KYGX_TEXT_DIGIT_READER_H

#include <algorithm>
#include <cstdint>

namespace kygx {

// The largest cap of appendDigit: the step's product stays within 64 bits.
inline constexpr uint64_t kDigitCapMax = UINT64_MAX / 10 - 9;

// Appends the digit `digit` (0 to 9) to the decimal number `value`, saturating
// at `cap`: a run of any length never overflows, and a number beyond the cap
// stays visible as the cap. `value` is at most `cap`, which is at most
// kDigitCapMax.
inline uint64_t appendDigit(uint64_t value, int digit, uint64_t cap) {
  return std::min(value * 10 + static_cast<uint64_t>(digit), cap);
}

// The largest magnitude of a 32-bit signed integer of the given sign:
// INT32_MAX, or that of INT32_MIN.
inline constexpr uint64_t int32Magnitude(bool negative) {
  return negative ? uint64_t{INT32_MAX} + 1 : uint64_t{INT32_MAX};
}

// The 32-bit signed integer of the given sign and `magnitude`, which is at
// most int32Magnitude(negative).
inline int32_t signedInt32(bool negative, uint64_t magnitude) {
  const auto value = static_cast<int64_t>(magnitude);
  return static_cast<int32_t>(negative ? -value : value);
}

// Outcome of the leading-digit test.
enum class DigitTest {
  kFails,      // the first character is not a digit 0 to 9
  kPasses,     // the leading digits form a 32-bit signed value
  kOverflows,  // the leading digits exceed INT32_MAX: passes, but names no number
};

// Leading-digit test of `token`: on kPasses `value` is the number formed by
// its leading digits (anything after them is ignored); untouched otherwise.
DigitTest leadingDigits(const char *token, int32_t &value);

// Plain decimal conversion to a 32-bit integer: optional white space of the
// C locale, an optional sign, then digits up to the first non-digit; no
// digits gives 0. Returns false (value untouched) when the number does not
// fit a 32-bit signed integer.
bool plainDecimalToInt(const char *text, int32_t &value);

}  // namespace kygx

#endif  // KYGX_TEXT_DIGIT_READER_H
