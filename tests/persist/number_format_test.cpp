// The section writer's number texts: "%f"'s bytes for every double, checked
// on a table of chosen values, on a stored sample of glibc's texts (on every
// platform) and on a stream of generated values against the C library's
// printf where that is glibc's (elsewhere against std::to_chars).
//
// A long run by hand: KYGX_FIXED6_SAMPLES=20000000 [KYGX_FIXED6_SEED=n]
//   number_format_test --gtest_filter='*Generated*'
#include "number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "fixed6_values.h"

namespace {

using kygx::formatFixed6;
using kygx::kFixedTextCapacity;

// Values of a default run of the generated test, its seed, and how many
// mismatches it shows before it stops listing them.
constexpr unsigned long kDefaultSamples = 200000;
constexpr uint64_t kDefaultSeed = 14;
constexpr int kShownMismatches = 10;

struct Fixed6Case {
  uint64_t bits;
  const char *text;
};

// glibc's texts for values from seed 14 (fixed6_sample 14 2000).
constexpr Fixed6Case kStoredSample[] = {
#include "fixed6_sample.inc"
};

// The formatter's text; fails the test when its length is not the text's.
std::string formatted(double value) {
  char out[kFixedTextCapacity];
  const std::size_t length = formatFixed6(value, out);
  EXPECT_EQ(length, std::strlen(out)) << out;
  return std::string(out, length);
}

unsigned long fromEnvironment(const char *name, unsigned long fallback) {
  const char *text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoul(text, nullptr, 10) : fallback;
}

// The reference text for `bits`: the C library's printf where it is glibc's,
// std::to_chars (exact as well) elsewhere.
std::string referenceText(uint64_t bits) {
  char text[kFixedTextCapacity + 80];
#if defined(__GLIBC__)
  if (!kygx::test::printfFixed(bits, text, sizeof text)) return "(does not fit)";
  return text;
#else
  const auto result = std::to_chars(text, text + sizeof text, std::bit_cast<double>(bits),
                                    std::chars_format::fixed, 6);
  return std::string(text, result.ptr);
#endif
}

TEST(FormatFixed6, ChosenValues) {
  const double below1 = std::nextafter(1.0, 0.0);
  const double belowLimit = std::nextafter(9e12, 0.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {0.0, "0.000000"},
      {-0.0, "-0.000000"},
      {1.0, "1.000000"},
      {-1.5, "-1.500000"},
      {0.1, "0.100000"},
      {123.456, "123.456000"},
      {1e-6, "0.000001"},
      {0x1p-21, "0.000000"},    // 0.000000476... rounds down
      {0x3p-22, "0.000001"},    // 0.000000715... rounds up
      {0.0078125, "0.007812"},  // 7812.5 millionths: a tie, to even below
      {0.0234375, "0.023438"},  // 23437.5: a tie, to even above
      {0.5078125, "0.507812"},
      {4398046511103.9921875, "4398046511103.992188"},  // a tie just below 2^42
      {below1, "1.000000"},                             // the carry runs into the integer digits
      {9.9999999999, "10.000000"},
      {-5e-324, "-0.000000"},  // the smallest subnormal keeps its sign
      {std::numeric_limits<double>::min(), "0.000000"},
      {belowLimit, "8999999999999.998047"},
      {9e12, "9000000000000.000000"},
      {0x1p53, "9007199254740992.000000"},
      {-1e22, "-10000000000000000000000.000000"},
      {inf, "inf"},
      {-inf, "-inf"},
      {nan, "nan"},
      {-nan, "-nan"},
  };
  for (const auto &c : cases) EXPECT_EQ(formatted(c.value), c.text) << c.text;

  const std::string largest = formatted(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 309u + 7u);
  EXPECT_EQ(largest.substr(0, 17), "17976931348623157");
  EXPECT_EQ(largest.substr(309), ".000000");
}

TEST(FormatFixed6, StoredSampleOfGlibcTexts) {
  for (const Fixed6Case &c : kStoredSample) {
    EXPECT_EQ(formatted(std::bit_cast<double>(c.bits)), c.text) << std::hex << c.bits;
#if defined(__GLIBC__)
    EXPECT_EQ(referenceText(c.bits), c.text)
        << "the stored text is not printf's: " << std::hex << c.bits;
#endif
  }
}

TEST(FormatFixed6, GeneratedValuesMatchTheReference) {
  const unsigned long samples = fromEnvironment("KYGX_FIXED6_SAMPLES", kDefaultSamples);
  const uint64_t seed = fromEnvironment("KYGX_FIXED6_SEED", kDefaultSeed);
  kygx::test::Fixed6Values values(seed);
  unsigned long mismatches = 0;
  for (unsigned long i = 0; i < samples; ++i) {
    const uint64_t bits = values.next();
    char out[kFixedTextCapacity];
    const std::size_t length = formatFixed6(std::bit_cast<double>(bits), out);
    const std::string want = referenceText(bits);
    if (want.size() == length && std::memcmp(want.data(), out, length) == 0) continue;
    if (++mismatches <= kShownMismatches) {
      ADD_FAILURE() << "bits 0x" << std::hex << bits << ": wrote " << std::string(out, length)
                    << ", want " << want;
    }
  }
  EXPECT_EQ(mismatches, 0u) << "of " << samples << " values from seed " << seed;
}

}  // namespace
