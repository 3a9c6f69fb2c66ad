#include "digit_reader.h"

#include "char_class.h"

namespace kygx {
namespace {

// Reads the digits at `text` into `value`; false when the number exceeds
// `limit`, which is below kDigitCapMax. The reading stops there.
bool readDigits(const char *text, uint64_t limit, uint64_t &value) {
  value = 0;
  for (int digit = digitValue(*text); digit >= 0; digit = digitValue(*++text)) {
    value = appendDigit(value, digit, limit + 1);
    if (value > limit) return false;
  }
  return true;
}

}  // namespace

DigitTest leadingDigits(const char *token, int32_t &value) {
  if (!isDigit(*token)) return DigitTest::kFails;
  uint64_t read = 0;
  if (!readDigits(token, int32Magnitude(false), read)) return DigitTest::kOverflows;
  value = static_cast<int32_t>(read);
  return DigitTest::kPasses;
}

bool plainDecimalToInt(const char *text, int32_t &value) {
  while (isCSpace(*text)) ++text;
  bool negative = false;
  if (*text == '+' || *text == '-') negative = *text++ == '-';
  uint64_t read = 0;
  if (!readDigits(text, int32Magnitude(negative), read)) return false;
  value = signedInt32(negative, read);
  return true;
}

}  // namespace kygx
