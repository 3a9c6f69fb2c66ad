#include "number_format.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace kygx {
namespace {

// Digits after the decimal point, as "%f" writes them, and the scale that
// moves them before it.
constexpr int kFixedDecimals = 6;
constexpr uint32_t kFixedScale = 1000000;

// The fields of an IEEE 754 double.
constexpr int kMantissaBits = 52;
constexpr uint32_t kExponentMask = 0x7FF;
constexpr int kExponentBias = 1075;  // value = mantissa * 2^(exponent - bias)

// A whole number big enough for any finite double times kFixedScale (below
// 2^(53 + 20 + 971) = 2^1044), in 32-bit limbs, least significant first.
class BigNumber {
 public:
  static constexpr std::size_t kLimbs = 34;

  explicit BigNumber(uint64_t value) {
    limbs_[0] = static_cast<uint32_t>(value);
    limbs_[1] = static_cast<uint32_t>(value >> 32);
    used_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
  }

  bool isZero() const { return used_ == 0; }
  bool isOdd() const { return used_ != 0 && (limbs_[0] & 1u) != 0; }

  void multiply(uint32_t factor) {
    uint64_t carry = 0;
    for (std::size_t i = 0; i < used_; ++i) {
      const uint64_t product = uint64_t{limbs_[i]} * factor + carry;
      limbs_[i] = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[used_++] = static_cast<uint32_t>(carry);
  }

  // Multiplies by 2^shift; the caller keeps the result within kLimbs.
  void shiftLeft(std::size_t shift) {
    if (used_ == 0) return;
    const std::size_t whole = shift / 32;
    const unsigned part = static_cast<unsigned>(shift % 32);
    std::size_t top = used_ + whole;
    limbs_[top] = 0;
    for (std::size_t i = used_; i-- > 0;) {
      const uint64_t wide = uint64_t{limbs_[i]} << part;
      limbs_[i + whole + 1] |= static_cast<uint32_t>(wide >> 32);
      limbs_[i + whole] = static_cast<uint32_t>(wide);
    }
    for (std::size_t i = 0; i < whole; ++i) limbs_[i] = 0;
    used_ = limbs_[top] != 0 ? top + 1 : top;
  }

  // Bit `index` (0 beyond the number).
  bool bit(std::size_t index) const {
    const std::size_t limb = index / 32;
    return limb < used_ && ((limbs_[limb] >> (index % 32)) & 1u) != 0;
  }

  // True when any of the bits below `index` is set.
  bool anyBitBelow(std::size_t index) const {
    const std::size_t limb = index / 32;
    for (std::size_t i = 0; i < limb && i < used_; ++i) {
      if (limbs_[i] != 0) return true;
    }
    if (limb >= used_) return false;
    const uint32_t mask = (uint32_t{1} << (index % 32)) - 1u;
    return (limbs_[limb] & mask) != 0;
  }

  // Divides by 2^shift, dropping the remainder.
  void shiftRight(std::size_t shift) {
    const std::size_t whole = shift / 32;
    const unsigned part = static_cast<unsigned>(shift % 32);
    if (whole >= used_) {
      used_ = 0;
      return;
    }
    const std::size_t count = used_ - whole;
    for (std::size_t i = 0; i < count; ++i) {
      const uint64_t high = i + whole + 1 < used_ ? limbs_[i + whole + 1] : 0;
      const uint64_t wide = (high << 32) | limbs_[i + whole];
      limbs_[i] = static_cast<uint32_t>(wide >> part);
    }
    used_ = count;
    while (used_ > 0 && limbs_[used_ - 1] == 0) --used_;
  }

  void addOne() {
    for (std::size_t i = 0; i < used_; ++i) {
      if (++limbs_[i] != 0) return;
    }
    limbs_[used_++] = 1;
  }

  // Divides by `divisor`; returns the remainder.
  uint32_t divide(uint32_t divisor) {
    uint64_t remainder = 0;
    for (std::size_t i = used_; i-- > 0;) {
      const uint64_t wide = (remainder << 32) | limbs_[i];
      limbs_[i] = static_cast<uint32_t>(wide / divisor);
      remainder = wide % divisor;
    }
    while (used_ > 0 && limbs_[used_ - 1] == 0) --used_;
    return static_cast<uint32_t>(remainder);
  }

 private:
  uint32_t limbs_[kLimbs] = {};
  std::size_t used_ = 0;
};

// Writes the decimal digits of `number` (at least `minimum` of them, zeros in
// front) backwards, ending just before `end`; returns where they start.
char *writeDigits(BigNumber number, std::size_t minimum, char *end) {
  constexpr uint32_t kChunk = 1000000000;  // nine digits at a time
  constexpr int kChunkDigits = 9;
  char *at = end;
  std::size_t written = 0;
  while (!number.isZero()) {
    uint32_t chunk = number.divide(kChunk);
    const bool last = number.isZero();
    for (int i = 0; i < kChunkDigits && (!last || chunk != 0); ++i) {
      *--at = static_cast<char>('0' + chunk % 10);
      chunk /= 10;
      ++written;
    }
  }
  for (; written < minimum; ++written) *--at = '0';
  return at;
}

}  // namespace

std::size_t formatInt(int32_t value, char (&out)[kIntTextCapacity]) {
  // The capacity holds every int32_t, so the conversion cannot run short.
  const auto result = std::to_chars(out, out + kIntTextCapacity - 1, value);
  *result.ptr = '\0';
  return static_cast<std::size_t>(result.ptr - out);
}

std::size_t formatFixed6(double value, char (&out)[kFixedTextCapacity]) {
  // The exact binary value times 10^6, rounded half to even to a whole
  // number, in decimal with the point put in: what "%f" writes, without the
  // C library's tables (and so without its locale).
  const auto bits = std::bit_cast<uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto exponent = static_cast<uint32_t>(bits >> kMantissaBits) & kExponentMask;
  const uint64_t fraction = bits & ((uint64_t{1} << kMantissaBits) - 1);
  std::size_t length = 0;
  if (negative) out[length++] = '-';
  if (exponent == kExponentMask) {
    std::memcpy(out + length, fraction != 0 ? "nan" : "inf", 4);
    return length + 3;
  }

  const uint64_t mantissa = exponent != 0 ? fraction | (uint64_t{1} << kMantissaBits) : fraction;
  const int scale = static_cast<int>(exponent != 0 ? exponent : 1) - kExponentBias;
  BigNumber scaled(mantissa);
  scaled.multiply(kFixedScale);
  if (scale >= 0) {
    scaled.shiftLeft(static_cast<std::size_t>(scale));
  } else {
    const auto shift = static_cast<std::size_t>(-scale);
    const bool half = scaled.bit(shift - 1);
    const bool aboveHalf = half && scaled.anyBitBelow(shift - 1);
    scaled.shiftRight(shift);
    if (aboveHalf || (half && scaled.isOdd())) scaled.addOne();
  }

  // The digits go to the end of a scratch area, then into place with the
  // point before the last six; at least one digit stands before the point.
  char digits[kFixedTextCapacity];
  char *end = digits + kFixedTextCapacity;
  const char *start = writeDigits(scaled, kFixedDecimals + 1, end);
  const auto count = static_cast<std::size_t>(end - start);
  const std::size_t whole = count - kFixedDecimals;
  std::memcpy(out + length, start, whole);
  length += whole;
  out[length++] = '.';
  std::memcpy(out + length, start + whole, kFixedDecimals);
  length += kFixedDecimals;
  out[length] = '\0';
  return length;
}

}  // namespace kygx
