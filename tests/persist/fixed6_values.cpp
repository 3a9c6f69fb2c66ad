#include "fixed6_values.h"

#include <bit>
#include <cmath>
#include <cstdio>

namespace kygx::test {
namespace {

// Number of value classes that next() takes in turn.
constexpr unsigned kClasses = 6;

// Units in the last place that nudge() moves a value by at most, either way.
constexpr uint64_t kNudgeUlps = 3;

// The fast path's limit in the formatter, and how far around it values fall.
constexpr double kExactLimit = 9e12;
constexpr double kLimitSpread = 2e12;

// A uniform double in [0, 1) from 53 random bits.
double unit(uint64_t random) {
  return static_cast<double>(random >> 11) * 0x1p-53;
}

}  // namespace

bool printfFixed(uint64_t bits, char *out, std::size_t capacity) {
  const int length = std::snprintf(out, capacity, "%f", std::bit_cast<double>(bits));
  return length >= 0 && static_cast<std::size_t>(length) < capacity;
}

uint64_t Fixed6Values::next() {
  const unsigned turn = turn_;
  turn_ = (turn_ + 1) % kClasses;
  switch (turn) {
    case 0:
      return anyBits();
    case 1:
      return inExactRange();
    case 2:
      return nearDecimalTie();
    case 3:
      return nearExactTie();
    case 4:
      return nearPowerOfTwo();
    default:
      return nearExactLimit();
  }
}

uint64_t Fixed6Values::inExactRange() {
  // A random mantissa under a random binary exponent from 2^-30 to 2^43, or a
  // time of up to a million seconds, as the writer mostly meets.
  const uint64_t draw = random_();
  if ((draw & 1) != 0) return nudge(unit(random_()) * 1e6);
  const uint64_t exponent = 1023 - 30 + (draw >> 1) % 74;  // biased
  const uint64_t mantissa = random_() & ((uint64_t{1} << 52) - 1);
  return (draw >> 63) << 63 | exponent << 52 | mantissa;
}

uint64_t Fixed6Values::nearDecimalTie() {
  // k/2 * 1e-6 for an odd k, at magnitudes from 1e-6 up past the limit.
  const uint64_t draw = random_();
  const int digits = static_cast<int>(draw % 20);  // k of up to 20 digits
  const double k = std::floor(unit(random_()) * std::pow(10.0, digits));
  return nudge((2 * k + 1) / 2 * 1e-6);
}

uint64_t Fixed6Values::nearExactTie() {
  // (2j + 1) * 2^-7 is the only kind of double whose scaled value ends in
  // exactly one half; j up to 2^52 passes the limit.
  const uint64_t bitsOfJ = random_() % 53;
  const uint64_t j = random_() & ((uint64_t{1} << bitsOfJ) - 1);
  const double tie = static_cast<double>(2 * j + 1) * 0x1p-7;
  return (random_() & 3) == 0 ? nudge(tie) : std::bit_cast<uint64_t>(tie) | (random_() >> 63) << 63;
}

uint64_t Fixed6Values::nearPowerOfTwo() {
  const int exponent = static_cast<int>(random_() % 2098) - 1074;  // 2^-1074 .. 2^1023
  return nudge(std::ldexp(1.0, exponent));
}

uint64_t Fixed6Values::nearExactLimit() {
  const double offset = (unit(random_()) * 2 - 1) * kLimitSpread;
  return (random_() & 1) != 0 ? nudge(kExactLimit + offset) : nudge(kExactLimit);
}

uint64_t Fixed6Values::nudge(double value) {
  const uint64_t draw = random_();
  const uint64_t steps = draw % (2 * kNudgeUlps + 1);
  uint64_t bits = std::bit_cast<uint64_t>(std::fabs(value));
  if (steps < kNudgeUlps) {
    bits -= bits >= kNudgeUlps - steps ? kNudgeUlps - steps : 0;
  } else {
    bits += steps - kNudgeUlps;  // may reach inf from the largest doubles: also a case
  }
  return bits | (draw >> 63) << 63;
}

}  // namespace kygx::test
