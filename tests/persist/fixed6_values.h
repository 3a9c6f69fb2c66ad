// Doubles for checking the fixed six-decimal texts against the C library's
// "%f": a deterministic stream that takes its classes in turn, so that every
// platform draws the same values from the same seed.
#ifndef KYGX_TESTS_PERSIST_FIXED6_VALUES_H
#define KYGX_TESTS_PERSIST_FIXED6_VALUES_H

#include <cstdint>
#include <random>

namespace kygx::test {

// The text "%f" gives for the value with these bits, in the C library's own
// printf, terminated in `out`; false when it does not fit in `capacity`.
bool printfFixed(uint64_t bits, char *out, std::size_t capacity);

class Fixed6Values {
 public:
  explicit Fixed6Values(uint64_t seed) : random_(seed) {}

  // Returns the bits of the next value: in turn any bit pattern (nan, inf,
  // subnormals and huge values among them), a value of the exact integer
  // path's range, the neighbourhood of a decimal tie k/2 * 1e-6, an exact
  // tie (an odd multiple of 2^-7) and its neighbours, a power of two and its
  // neighbours, and the neighbourhood of the exact path's limit.
  uint64_t next();

 private:
  uint64_t anyBits() { return random_(); }
  uint64_t inExactRange();
  uint64_t nearDecimalTie();
  uint64_t nearExactTie();
  uint64_t nearPowerOfTwo();
  uint64_t nearExactLimit();
  // Moves `value` by a few units in the last place either way, with a random sign.
  uint64_t nudge(double value);

  std::mt19937_64 random_;  // its raw output is the same on every platform
  unsigned turn_ = 0;
};

}  // namespace kygx::test

#endif  // KYGX_TESTS_PERSIST_FIXED6_VALUES_H
