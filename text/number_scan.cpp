#include "number_scan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "digit_reader.h"
#include "double_precision.h"

namespace kygx {
namespace {

// Magnitude at which an integer scan stops counting: one past the largest
// magnitude an int32_t holds (that of INT32_MIN), so "does not fit" stays
// visible without overflow.
constexpr uint64_t kIntMagnitudeLimit = int32Magnitude(true) + 1;

// An exponent text is counted up to this; any such exponent already puts
// every mantissa of kept digits outside the range of a double.
constexpr uint64_t kExponentLimit = 1'000'000'000;

// Exponent handed to the conversion at most, either way: still far outside
// a double's range, and short to write.
constexpr int64_t kExponentClamp = 100'000;

// Room for the text handed to the conversion: the kept digits, a sticky
// digit, the exponent marker and a signed exponent of up to 7 characters.
constexpr std::size_t kConversionTextCapacity = FloatScanner::kDecimalDigitsKept + 16;

// Largest integer below which every integer is a double: 2^53.
constexpr uint64_t kExactIntegerLimit = uint64_t{1} << 53;

// Powers of ten that a double holds exactly: 10^0 to 10^22.
constexpr std::array<double, 23> kExactPowersOfTen = [] {
  std::array<double, 23> powers{};
  double power = 1.0;
  for (double &p : powers) {
    p = power;
    power *= 10.0;
  }
  return powers;
}();

constexpr char kInfinityWord[] = "INFINITY";
constexpr std::size_t kInfinityShort = 3;  // "INF" is whole too
constexpr char kNanWord[] = "NAN";
constexpr std::size_t kNanLength = 3;

int hexValue(int c) {
  const int digit = digitValue(c);
  if (digit >= 0) return digit;
  const int letter = upperAscii(c);
  return letter >= 'A' && letter <= 'F' ? letter - 'A' + 10 : -1;
}

bool isNanSequenceChar(int c) {
  return isDigit(c) || isLetter(c) || c == '_';
}

}  // namespace

bool IntScanner::feed(int c) {
  if (!sawSign_ && !sawDigit_ && (c == '+' || c == '-')) {
    sawSign_ = true;
    negative_ = c == '-';
    return true;
  }
  const int digit = digitValue(c);
  if (digit < 0) return false;
  sawDigit_ = true;
  magnitude_ = appendDigit(magnitude_, digit, kIntMagnitudeLimit);
  return true;
}

bool IntScanner::fits() const {
  return sawDigit_ && magnitude_ <= int32Magnitude(negative_);
}

int32_t IntScanner::value() const {
  return signedInt32(negative_, magnitude_);
}

bool FloatScanner::feed(int c) {
  switch (phase_) {
    case Phase::Start:
      if (c == '+' || c == '-') {
        negative_ = c == '-';
        phase_ = Phase::Signed;
        return true;
      }
      [[fallthrough]];
    case Phase::Signed:
      if (isDigit(c) || c == '.') {
        phase_ = Phase::Mantissa;
        return feedMantissa(c);
      }
      if (upperAscii(c) == kInfinityWord[0] || upperAscii(c) == kNanWord[0]) {
        kind_ = upperAscii(c) == kInfinityWord[0] ? Kind::Infinity : Kind::NaN;
        phase_ = Phase::Word;
        wordLength_ = 1;
        return true;
      }
      return false;
    case Phase::Mantissa:
      return feedMantissa(c);
    case Phase::ExpMarker:
      if (c == '+' || c == '-') {
        expNegative_ = c == '-';
        phase_ = Phase::ExpSigned;
        return true;
      }
      [[fallthrough]];
    case Phase::ExpSigned:
    case Phase::ExpDigits: {
      const int digit = digitValue(c);
      if (digit < 0) return false;
      phase_ = Phase::ExpDigits;
      exponent_ = appendDigit(exponent_, digit, kExponentLimit);
      return true;
    }
    case Phase::Word:
      return feedWord(c);
    case Phase::NanOpen:
      if (c == ')') phase_ = Phase::NanDone;
      return c == ')' || isNanSequenceChar(c);
    case Phase::NanDone:
      return false;
  }
  return false;
}

bool FloatScanner::feedMantissa(int c) {
  const bool hex = kind_ == Kind::Hex;
  const int digit = hex ? hexValue(c) : digitValue(c);
  if (digit >= 0) {
    takeDigit(digit);
    return true;
  }
  if (c == '.' && !sawPoint_) {
    sawPoint_ = true;
    zeroOnly_ = false;
    return true;
  }
  if (zeroOnly_ && (c == 'x' || c == 'X')) {
    // "0x": the hexadecimal form begins; until a hex digit follows, the
    // whole number text taken is the "0" alone.
    kind_ = Kind::Hex;
    sawDigit_ = false;
    zeroOnly_ = false;
    return true;
  }
  const bool marker = hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E');
  if (marker && sawDigit_) {
    phase_ = Phase::ExpMarker;
    zeroOnly_ = false;
    return true;
  }
  return false;
}

bool FloatScanner::feedWord(int c) {
  const char *word = kind_ == Kind::Infinity ? kInfinityWord : kNanWord;
  const std::size_t length = kind_ == Kind::Infinity ? sizeof kInfinityWord - 1 : kNanLength;
  if (wordLength_ < length && upperAscii(c) == word[wordLength_]) {
    ++wordLength_;
    return true;
  }
  if (kind_ == Kind::NaN && wordLength_ == kNanLength && c == '(') {
    phase_ = Phase::NanOpen;
    return true;
  }
  return false;
}

void FloatScanner::takeDigit(int digit) {
  const bool first = !sawDigit_ && !sawPoint_;
  sawDigit_ = true;
  zeroOnly_ = first && digit == 0 && kind_ == Kind::Decimal;
  // scale_ counts the places by which the kept digits, read as an integer,
  // stand left of the point: -1 for each digit kept or leading zero after
  // it, +1 for each digit dropped before it. It changes by one per character
  // taken, so it cannot overflow.
  if (digitCount_ == 0 && digit == 0) {  // a leading zero
    if (sawPoint_) --scale_;
    return;
  }
  const std::size_t kept = kind_ == Kind::Hex ? kHexDigitsKept : kDecimalDigitsKept;
  if (digitCount_ < kept) {
    digits_[digitCount_++] = "0123456789abcdef"[digit];
    if (sawPoint_) --scale_;
  } else {
    if (digit != 0) inexact_ = true;
    if (!sawPoint_) ++scale_;
  }
}

bool FloatScanner::complete() const {
  switch (phase_) {
    case Phase::Mantissa:
      return sawDigit_;
    case Phase::ExpDigits:
    case Phase::NanDone:
      return true;
    case Phase::Word:
      if (kind_ == Kind::NaN) return wordLength_ == kNanLength;
      return wordLength_ == kInfinityShort || wordLength_ == sizeof kInfinityWord - 1;
    default:
      return false;
  }
}

double FloatScanner::value() const {
  double magnitude = 0.0;
  switch (kind_) {
    case Kind::Infinity:
      if (wordLength_ < kInfinityShort) return 0.0;
      magnitude = std::numeric_limits<double>::infinity();
      break;
    case Kind::NaN:
      if (wordLength_ < kNanLength) return 0.0;
      magnitude = std::numeric_limits<double>::quiet_NaN();
      break;
    case Kind::Decimal:
      if (!sawDigit_) return 0.0;  // no number at all: no sign either
      magnitude = mantissaValue();
      break;
    case Kind::Hex:
      magnitude = sawDigit_ ? mantissaValue() : 0.0;  // "0x" alone is its "0"
      break;
  }
  return negative_ ? -magnitude : magnitude;
}

double FloatScanner::mantissaValue() const {
  if (digitCount_ == 0) return 0.0;  // only zeros
  const bool hex = kind_ == Kind::Hex;
  char text[kConversionTextCapacity];
  std::copy(digits_, digits_ + digitCount_, text);
  std::size_t length = digitCount_;
  int64_t exponent = hex ? 4 * scale_ : scale_;
  if (inexact_) {
    // Dropped nonzero digits lie below every digit kept: a last nonzero
    // digit stands for them, so a tie of rounding is decided as by all.
    if (hex) {
      const int last = hexValue(digits_[digitCount_ - 1]);  // kept digits are hex digits
      text[length - 1] = "0123456789abcdef"[(last < 0 ? 0 : last) | 1];
    } else {
      text[length++] = '1';
      --exponent;
    }
  }
  // Only a complete exponent counts: "1e+" is the number 1.
  if (phase_ == Phase::ExpDigits) {
    const auto digits = static_cast<int64_t>(exponent_);
    exponent += expNegative_ ? -digits : digits;
  }
  exponent = std::clamp(exponent, -kExponentClamp, kExponentClamp);
  const std::size_t mantissaLength = length;
  text[length++] = hex ? 'p' : 'e';
  const auto written = std::to_chars(text + length, text + kConversionTextCapacity, exponent);
  const std::size_t end = static_cast<std::size_t>(written.ptr - text);

  double result = 0.0;
  // std::from_chars computes on the x87 on 32-bit x86.
  [[maybe_unused]] const DoublePrecision precision;
  const auto parsed = std::from_chars(text, text + end, result,
                                      hex ? std::chars_format::hex : std::chars_format::general);
  if (parsed.ec == std::errc::result_out_of_range) {
    // The number of places left of the point decides: overflow or underflow.
    const int64_t places =
        static_cast<int64_t>(hex ? 4 * mantissaLength : mantissaLength) - 1 + exponent;
    return places > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return result;
}

bool DecimalFastPath::fastValue(double &value) const {
  if (digitCount_ == 0) return false;
  [[maybe_unused]] const DoublePrecision precision;
  // With both operands exact, the one division rounds once, correctly.
  if (digitCount_ <= kExactDigits && mantissa_ <= kExactIntegerLimit &&
      fractionDigits_ < kExactPowersOfTen.size()) {
    double numerator = static_cast<double>(mantissa_);
    DoublePrecision::pin(numerator);
    double magnitude = numerator / kExactPowersOfTen[fractionDigits_];
    DoublePrecision::pin(magnitude);
    value = negative_ ? -magnitude : magnitude;
    return true;
  }
  // Longer texts: the library's conversion of the text, which takes no "+".
  const char *begin = text_[0] == '+' ? text_ + 1 : text_;
  const char *end = text_ + length_;
  double converted = 0.0;
  const auto parsed = std::from_chars(begin, end, converted);
  if (parsed.ec != std::errc() || parsed.ptr != end) return false;
  value = converted;
  return true;
}

}  // namespace kygx
