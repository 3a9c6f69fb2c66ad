// Number texts read the way the C library reads them in the C locale, one
// character at a time, so that the readers neither depend on the process's
// locale nor need a buffer for a number of any length.
//
// A scanner is fed the characters that follow a number's start. feed() takes
// a character when the characters taken so far and that one are still the
// beginning of some number text, and refuses it otherwise (taking nothing).
// Fed from a file with one character pushed back on refusal, this is the
// "%d" and "%lf" scanning rule: the longest such beginning is consumed, and
// the conversion fails when it is not a whole number text ("-", "1e+",
// "0x", "infin"). Fed from a token, value() gives what the decimal-to-binary
// conversion of the token's leading part gives ("1e+" is 1, "0x" is 0).
//
// This is the C standard's rule. Some C libraries read otherwise, and the
// readers do not follow them: glibc's scanf takes "1e", "1e+" and "0x1p" as
// the number before the exponent, loses the character after a partial "inf"
// or "nan", and reads "nan(...)" as "nan" alone.
#ifndef KYGX_TEXT_NUMBER_SCAN_H
#define KYGX_TEXT_NUMBER_SCAN_H

#include <cstddef>
#include <cstdint>

#include "char_class.h"

namespace kygx {

// A signed decimal integer: optional sign, then decimal digits.
class IntScanner {
 public:
  // Takes `c` when it extends the beginning of an integer text.
  bool feed(int c);
  // True when the characters taken form an integer text.
  bool complete() const { return sawDigit_; }
  // True when complete and the value lies in the int32_t range.
  bool fits() const;
  // The value; meaningful only when fits().
  int32_t value() const;

 private:
  bool sawSign_ = false;
  bool negative_ = false;
  bool sawDigit_ = false;
  uint64_t magnitude_ = 0;  // saturates just past the range
};

// A floating-point number: optional sign, then a decimal mantissa with an
// optional "e" exponent, a "0x" hexadecimal mantissa with an optional "p"
// exponent, "inf", "infinity", "nan" or "nan(" letters, digits, "_" ")";
// letters in any case.
class FloatScanner {
 public:
  // Takes `c` when it extends the beginning of a number text.
  bool feed(int c);
  // True when the characters taken form a whole number text.
  bool complete() const;
  // The correctly rounded value of the longest whole number text among the
  // beginnings taken, 0 when there is none; out of range gives +-inf or +-0.
  double value() const;

  // Significant digits kept; later ones only mark the value as inexact,
  // which decides a tie of rounding just as all of them would.
  static constexpr std::size_t kDecimalDigitsKept = 800;
  static constexpr std::size_t kHexDigitsKept = 24;

 private:
  enum class Phase {
    Start,
    Signed,
    Mantissa,
    ExpMarker,
    ExpSigned,
    ExpDigits,
    Word,
    NanOpen,
    NanDone
  };
  enum class Kind { Decimal, Hex, Infinity, NaN };

  bool feedMantissa(int c);
  bool feedWord(int c);
  void takeDigit(int digit);
  double mantissaValue() const;

  Phase phase_ = Phase::Start;
  Kind kind_ = Kind::Decimal;
  bool negative_ = false;
  bool sawPoint_ = false;
  bool sawDigit_ = false;  // a digit of the current kind's mantissa
  bool zeroOnly_ = false;  // the mantissa so far is exactly "0", so "x" may follow
  char digits_[kDecimalDigitsKept + 1] = {};  // significant digits, as characters
  std::size_t digitCount_ = 0;
  bool inexact_ = false;  // a nonzero digit was dropped
  int64_t scale_ = 0;     // value = digits * base^scale * 2^exponent or 10^exponent
  bool expNegative_ = false;
  uint64_t exponent_ = 0;       // saturates; far beyond any double's range
  std::size_t wordLength_ = 0;  // letters of "INFINITY" or "NAN" taken
};

// The direct path for the plain decimal texts that a saved section holds: an
// optional sign, then digits with at most one point among them ("-12.500000").
// feed() takes exactly the characters that FloatScanner would take at the
// same place, so replaying the characters taken into a FloatScanner puts it
// in the very state that feeding them would have, and the full scan goes on
// from there with the character that was refused.
class DecimalFastPath {
 public:
  // Characters taken at most; a longer text goes the full way.
  static constexpr std::size_t kCapacity = 24;

  // Takes `c` when it continues a plain text and there is room. Inline: it
  // runs for every character of every number a section holds.
  bool feed(int c) {
    if (length_ == kCapacity) return false;
    const int digit = digitValue(c);
    if (digit >= 0) {
      // Past kExactDigits digits the integer wraps, harmlessly: fastValue
      // then takes the library's conversion.
      mantissa_ = mantissa_ * 10 + static_cast<unsigned>(digit);
      ++digitCount_;
      fractionDigits_ += sawPoint_ ? 1 : 0;
    } else if (c == '.' && !sawPoint_) {
      sawPoint_ = true;
    } else if ((c == '+' || c == '-') && length_ == 0) {
      negative_ = c == '-';
    } else {
      return false;
    }
    text_[length_++] = static_cast<char>(c);
    return true;
  }

  // The correctly rounded value of the text taken, for a text that ended
  // here (at white space, the end of the file or of a token): one division
  // when the digits as an integer are at most 2^53 with at most 22 after the
  // point; otherwise the library's conversion of the text. Either runs in
  // double precision (double_precision.h). False when the text holds no
  // digit or the conversion does not take it whole: the caller replays.
  bool fastValue(double &value) const;

  // Feeds the characters taken, in order, to `scanner`.
  template <typename Scanner>
  void replay(Scanner &scanner) const {
    for (std::size_t i = 0; i < length_; ++i) scanner.feed(static_cast<unsigned char>(text_[i]));
  }

 private:
  // Digits that the integer of the digits holds without wrapping.
  static constexpr std::size_t kExactDigits = 19;

  char text_[kCapacity] = {};
  std::size_t length_ = 0;
  uint64_t mantissa_ = 0;  // the digits as one integer, modulo 2^64
  std::size_t digitCount_ = 0;
  std::size_t fractionDigits_ = 0;
  bool negative_ = false;
  bool sawPoint_ = false;
};

// A floating-point number text as scanNumber read it.
struct ScannedNumber {
  double value;  // of the longest whole number text among those taken; 0 when none
  bool whole;    // the characters taken form a whole number text
  int next;      // the character that ended it, read and not taken: EOF or NUL at the end
};

// The one decimal-to-binary conversion of the section reader, for a time in
// a token and for one scanned from the file: reads the number text that
// begins with `c`, taking each next character from `next()` while it extends
// the text. A character is one as getc returns it; the text ends at EOF or a
// NUL, which no number text takes, so `next()` is not called after either.
// A plain decimal text that ended at white space or there takes the direct
// path; any other text the full scan, which goes on from the state that the
// characters taken give it. Always inline: the loops then read straight from
// the caller's source, as a loop written in place would.
template <typename Next>
[[gnu::always_inline]] inline ScannedNumber scanNumber(int c, Next &&next) {
  DecimalFastPath plain;
  while (plain.feed(c)) c = next();
  double direct = 0.0;
  if ((c <= 0 || isCSpace(c)) && plain.fastValue(direct)) return {direct, true, c};  // EOF, NUL
  FloatScanner scanner;
  plain.replay(scanner);
  while (c > 0 && scanner.feed(c)) c = next();
  return {scanner.value(), scanner.complete(), c};
}

}  // namespace kygx

#endif  // KYGX_TEXT_NUMBER_SCAN_H
