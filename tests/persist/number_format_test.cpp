// formatFixed6 against the bytes that "%f" gives: a table of cases that
// matter (ties rounded to even, carries into a new digit, the extremes,
// signed zeros and non-finite values) on every target, and, where the C
// library's printf is exact (glibc), random doubles of every magnitude.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "number_format.h"

namespace kygx {
namespace {

std::string fixed6(double value) {
  char out[kFixedTextCapacity];
  const std::size_t length = formatFixed6(value, out);
  EXPECT_EQ(length, std::char_traits<char>::length(out));
  return out;
}

TEST(FormatFixed6, WritesWhatPrintfWrites) {
  constexpr double kMax = std::numeric_limits<double>::max();
  constexpr double kTiny = std::numeric_limits<double>::denorm_min();
  const struct {
    double value;
    const char *text;
  } cases[] = {
      {0.0, "0.000000"},
      {-0.0, "-0.000000"},
      {12.5, "12.500000"},
      {-30.0, "-30.000000"},
      {0.1234567, "0.123457"},
      {1.0 / 128, "0.007812"},    // 7812.5 millionths: a tie, to even below
      {3.0 / 128, "0.023438"},    // 23437.5: a tie, to even above
      {-5.0 / 128, "-0.039062"},  // 39062.5
      {0.0000005, "0.000000"},    // just below half a millionth
      {0.0000015, "0.000002"},    // just above 1.5 millionths
      {999999.9999996, "1000000.000000"},
      {9.9999999, "10.000000"},
      {-kTiny, "-0.000000"},
      {kTiny, "0.000000"},
      {4294967296.0, "4294967296.000000"},
      {9007199254740993.0, "9007199254740992.000000"},
      {1e22, "10000000000000000000000.000000"},
      {std::ldexp(1.0, 100), "1267650600228229401496703205376.000000"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
  };
  for (const auto &c : cases) EXPECT_EQ(fixed6(c.value), c.text) << c.text;

  const std::string max = fixed6(kMax);  // 309 digits, the longest text
  EXPECT_EQ(max.size(), 316u);
  EXPECT_EQ(max.substr(0, 20), "17976931348623157081");
  EXPECT_EQ(max.substr(300), "124858368.000000");
  EXPECT_EQ(fixed6(-kMax).size(), 317u);
}

#if defined(__GLIBC__)
TEST(FormatFixed6, MatchesGlibcOnRandomDoubles) {
  std::mt19937_64 random(20261218);
  // Random bit patterns cover every magnitude; scaled integers near ties
  // and random times cover the values a note section holds.
  std::uniform_real_distribution<double> times(-1e7, 1e7);
  std::uniform_int_distribution<int64_t> millionths(-4'000'000'000'000, 4'000'000'000'000);
  char expected[kFixedTextCapacity + 8];
  int mismatches = 0;
  for (int i = 0; i < 300000 && mismatches < 10; ++i) {
    double value = 0.0;
    switch (i % 3) {
      case 0:
        value = std::bit_cast<double>(random());
        break;
      case 1:
        value = times(random);
        break;
      default:
        value = (static_cast<double>(millionths(random)) + 0.5) / 1e6;
        break;
    }
    std::snprintf(expected, sizeof expected, "%f", value);
    const std::string got = fixed6(value);
    if (got != expected) {
      ++mismatches;
      ADD_FAILURE() << std::hexfloat << value << ": " << got << ", printf " << expected;
    }
  }
}
#endif

}  // namespace
}  // namespace kygx
