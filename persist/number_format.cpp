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
// generic conversion.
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

// std::to_chars is locale-independent and exact, as glibc's printf is, and
// writes "inf", "-inf", "nan" and "-nan"; the capacity holds the longest
// text a double can give, so the conversion cannot run short.
char *writeFixedGeneric(double value, char *out) {
  const auto result = std::to_chars(out, out + kFixedTextCapacity - 1, value,
                                    std::chars_format::fixed, kFixedDecimals);
  return result.ec == std::errc{} ? result.ptr : out;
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
