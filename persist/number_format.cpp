#include "number_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace kygx {
namespace {

// Digits after the decimal point, as "%f" writes them, and 10 to that power.
constexpr int kFixedDecimals = 6;
constexpr uint32_t kFixedScale = 1000000;

// Magnitudes below this take the exact integer path: the value times
// kFixedScale, rounded, stays below 2^63. Larger ones, inf and nan take the
// exact conversion of writeFixedGeneric.
constexpr double kExactPathLimit = 9e12;

// The fields of an IEEE 754 binary64: 52 stored mantissa bits, an 11-bit
// exponent; a finite value is mantissa * 2^(exponent - kExponentOffset), with
// the implicit bit added to the mantissa unless the exponent field is 0.
constexpr int kMantissaBits = 52;
constexpr uint64_t kMantissaMask = (uint64_t{1} << kMantissaBits) - 1;
constexpr uint64_t kExponentMask = 0x7ff;
constexpr unsigned kExponentOffset = 1075;  // the bias 1023 plus the 52 mantissa bits
constexpr unsigned kSubnormalShift = 1074;  // a subnormal is mantissa * 2^-1074

// Unsigned 128-bit integers in two halves: targets without a native one
// (32-bit Windows) take the same path as the others.
struct Wide {
  uint64_t high;
  uint64_t low;
};

// Returns a * b exactly.
Wide multiply(uint64_t a, uint32_t b) {
  const uint64_t lowProduct = (a & 0xffffffffu) * b;
  const uint64_t highProduct = (a >> 32) * b;  // counts in units of 2^32
  const uint64_t low = (highProduct << 32) + lowProduct;
  const uint64_t carry = low < lowProduct ? 1 : 0;
  return {(highProduct >> 32) + carry, low};
}

// Returns the low 64 bits of v / 2^shift.
uint64_t shiftRight(Wide v, unsigned shift) {
  if (shift == 0) return v.low;
  if (shift < 64) return (v.low >> shift) | (v.high << (64 - shift));
  if (shift < 128) return v.high >> (shift - 64);
  return 0;
}

// Returns the lowest `count` bits of `bits`, for count < 64.
uint64_t lowBits(uint64_t bits, unsigned count) {
  return bits & ((uint64_t{1} << count) - 1);
}

// True when one of the lowest `count` bits of v is set.
bool anyLowBit(Wide v, unsigned count) {
  if (count < 64) return lowBits(v.low, count) != 0;
  if (count < 128) return v.low != 0 || lowBits(v.high, count - 64) != 0;
  return v.low != 0 || v.high != 0;
}

// Returns v / 2^shift rounded half to even, for v below 2^127, a shift of at
// least 1 and a result that fits in 64 bits.
uint64_t shiftRoundingToEven(Wide v, unsigned shift) {
  if (shift >= 128) return 0;  // v is below half of 2^shift
  uint64_t quotient = shiftRight(v, shift);
  const bool halfBit = (shiftRight(v, shift - 1) & 1) != 0;
  const bool belowHalf = anyLowBit(v, shift - 1);
  if (halfBit && (belowHalf || (quotient & 1) != 0)) ++quotient;
  return quotient;
}

// |value| * kFixedScale rounded half to even, for a finite |value| below
// kExactPathLimit: the mantissa times the scale is exact in 128 bits, and
// the binary exponent of such a value is always negative.
uint64_t scaledMagnitude(uint64_t bits) {
  const auto exponent = static_cast<unsigned>((bits >> kMantissaBits) & kExponentMask);
  uint64_t mantissa = bits & kMantissaMask;
  unsigned shift = kSubnormalShift;
  if (exponent != 0) {
    mantissa |= uint64_t{1} << kMantissaBits;
    shift = kExponentOffset - exponent;
  }
  return shiftRoundingToEven(multiply(mantissa, kFixedScale), shift);
}

// "00" to "99", two characters each.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the two digits of `pair` (below 100) just before `end`; returns
// where they start.
char *putPair(char *end, uint32_t pair) {
  std::memcpy(end - 2, kDigitPairs + std::size_t{2} * pair, 2);
  return end - 2;
}

// Returns the number of decimal digits of `value` (1 for 0), for a value
// below 10^19.
int integerDigits(uint64_t value) {
  int digits = 1;
  for (uint64_t power = 10; value >= power && digits < 19; power *= 10) ++digits;
  return digits;
}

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

// The exact binary value times 10^6, rounded half to even to a whole
// number, in decimal with the point put in: what "%f" writes for any double,
// without the C library's tables (and so without its locale), "inf", "-inf",
// "nan" and "-nan" for the non-finite ones. Slower than the integer path;
// taken for magnitudes beyond it. Writes no terminator; returns the end.
char *writeFixedGeneric(double value, char *out) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const auto exponent = static_cast<uint32_t>(bits >> kMantissaBits) & kExponentMask;
  const uint64_t fraction = bits & kMantissaMask;
  if ((bits >> 63) != 0) *out++ = '-';
  if (exponent == kExponentMask) {
    const char *word = fraction != 0 ? "nan" : "inf";  // written without its terminator
    for (int i = 0; i < 3; ++i) *out++ = word[i];
    return out;
  }

  const uint64_t mantissa = exponent != 0 ? fraction | (uint64_t{1} << kMantissaBits) : fraction;
  const int scale =
      static_cast<int>(exponent != 0 ? exponent : 1) - static_cast<int>(kExponentOffset);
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
  std::memcpy(out, start, whole);
  out += whole;
  *out++ = '.';
  std::memcpy(out, start + whole, kFixedDecimals);
  return out + kFixedDecimals;
}

}  // namespace

std::size_t formatInt(int32_t value, char (&out)[kIntTextCapacity]) {
  // The capacity holds every int32_t, so the conversion cannot run short.
  const auto result = std::to_chars(out, out + kIntTextCapacity - 1, value);
  *result.ptr = '\0';
  return static_cast<std::size_t>(result.ptr - out);
}

char *writeFixed6(double value, char *out) {
  if (!(std::fabs(value) < kExactPathLimit)) return writeFixedGeneric(value, out);
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  const uint64_t scaled = scaledMagnitude(bits);
  uint64_t integer = scaled / kFixedScale;
  if ((bits >> 63) != 0) *out++ = '-';  // -0.0 and tiny negatives keep their sign
  char *const end = out + integerDigits(integer) + 1 + kFixedDecimals;
  // The digits from the last one back, two at a time.
  char *first = end;
  auto fraction = static_cast<uint32_t>(scaled % kFixedScale);
  for (int pair = 0; pair < kFixedDecimals / 2; ++pair) {
    first = putPair(first, fraction % 100);
    fraction /= 100;
  }
  *--first = '.';
  while (integer >= 100) {
    first = putPair(first, static_cast<uint32_t>(integer % 100));
    integer /= 100;
  }
  if (integer >= 10) {
    putPair(first, static_cast<uint32_t>(integer));
  } else {
    first[-1] = static_cast<char>('0' + integer);
  }
  return end;
}

std::size_t formatFixed6(double value, char (&out)[kFixedTextCapacity]) {
  char *end = writeFixed6(value, out);
  *end = '\0';
  return static_cast<std::size_t>(end - out);
}

}  // namespace kygx
