// The direct path for plain decimal texts against the full number scanner:
// the same characters taken, the same value to the bit, and a replay that
// leaves the scanner as feeding it would; and the readers' one conversion,
// which goes either way, against the full scanner alike.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "number_scan.h"

namespace kygx {
namespace {

// What the full scanner makes of `text` fed from its start: the characters
// it takes, whether they are whole, and the value.
struct FullScan {
  std::size_t taken = 0;
  bool complete = false;
  double value = 0.0;
};

FullScan fullScan(const std::string &text) {
  FloatScanner scanner;
  FullScan out;
  while (out.taken < text.size() && scanner.feed(static_cast<unsigned char>(text[out.taken]))) {
    ++out.taken;
  }
  out.complete = scanner.complete();
  out.value = scanner.value();
  return out;
}

// Feeds `text` to the direct path, then (as the reader does when the path
// gives no value) replays into the full scanner and goes on with the rest.
// Returns the value and how many characters were taken in all.
FullScan directScan(const std::string &text, bool &fast) {
  DecimalFastPath plain;
  std::size_t taken = 0;
  while (taken < text.size() && plain.feed(static_cast<unsigned char>(text[taken]))) ++taken;
  double value = 0.0;
  fast = taken == text.size() && plain.fastValue(value);
  if (fast) return {taken, true, value};
  FloatScanner scanner;
  plain.replay(scanner);
  while (taken < text.size() && scanner.feed(static_cast<unsigned char>(text[taken]))) ++taken;
  return {taken, scanner.complete(), scanner.value()};
}

// What scanNumber, the readers' one conversion, makes of `text` fed from
// its start, the end of the text read as EOF.
FullScan sharedScan(const std::string &text) {
  std::size_t at = 0;
  const auto charAt = [&text](std::size_t i) {
    return i < text.size() ? int{static_cast<unsigned char>(text[i])} : EOF;
  };
  const ScannedNumber number = scanNumber(charAt(0), [&] { return charAt(++at); });
  EXPECT_EQ(number.next, charAt(at));  // the character it ended at
  return {at, number.whole, number.value};
}

void expectSame(const std::string &text) {
  SCOPED_TRACE(text);
  bool fast = false;
  const FullScan want = fullScan(text);
  const FullScan got = directScan(text, fast);
  EXPECT_EQ(got.taken, want.taken);
  EXPECT_EQ(got.complete, want.complete);
  EXPECT_EQ(std::bit_cast<uint64_t>(got.value), std::bit_cast<uint64_t>(want.value))
      << got.value << " against " << want.value;
  const FullScan shared = sharedScan(text);
  EXPECT_EQ(shared.taken, want.taken);
  EXPECT_EQ(shared.complete, want.complete);
  EXPECT_EQ(std::bit_cast<uint64_t>(shared.value), std::bit_cast<uint64_t>(want.value));
}

TEST(DecimalFastPath, AgreesWithTheFullScannerOnEdgeTexts) {
  const char *const texts[] = {
      // The saved form and its signs, zeros and points.
      "12.500000",
      "-30.000000",
      "+7.250000",
      "-0.000000",
      "0.000000",
      "0",
      "-0",
      "5.",
      ".5",
      "-.5",
      "000123.000",
      "0.1234567",
      // No digit, or a text that goes on past the plain part.
      "",
      "-",
      "+",
      ".",
      "-.",
      "..5",
      "1.2.3",
      "1e5",
      "1.5E-3",
      "0x1p3",
      "0X1A",
      "-inf",
      "nan",
      "12abc",
      "1-2",
      "1+",
      "--1",
      // Around 2^53 and 22 places after the point, where the one division
      // is no longer exact.
      "9007199254740992",
      "9007199254740993",
      "900719925474099.3",
      "0.9007199254740993",
      "1.0000000000000000000001",
      "0.0000000000000000000001",
      "123456789012345678901234",
      "1234567890123456789012345",
      "99999999999999999999.9",
      // Ties of rounding between two doubles.
      "9007199254740993.0",
      "0.30000000000000004",
      "2.2250738585072014",
      "4.9406564584124654",
  };
  for (const char *text : texts) expectSame(text);
}

TEST(DecimalFastPath, AgreesWithTheFullScannerOnManyPlainTexts) {
  std::mt19937_64 random(20261218);
  std::uniform_int_distribution<int> digitCount(1, 26);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> sign(0, 2);
  std::size_t fast = 0;
  constexpr int kTexts = 200000;
  for (int i = 0; i < kTexts; ++i) {
    std::string text = sign(random) == 0 ? "-" : sign(random) == 0 ? "+" : "";
    const int count = digitCount(random);
    const int point = std::uniform_int_distribution<int>(-1, count)(random);  // -1: none
    for (int d = 0; d < count; ++d) {
      if (d == point) text.push_back('.');
      text.push_back(static_cast<char>('0' + digit(random)));
    }
    if (point == count) text.push_back('.');
    bool taken = false;
    const FullScan want = fullScan(text);
    const FullScan got = directScan(text, taken);
    fast += taken ? 1 : 0;
    ASSERT_EQ(got.taken, want.taken) << text;
    ASSERT_EQ(std::bit_cast<uint64_t>(got.value), std::bit_cast<uint64_t>(want.value)) << text;
  }
  EXPECT_GT(fast, kTexts / 4u);  // the direct path does take most short texts
}

}  // namespace
}  // namespace kygx
