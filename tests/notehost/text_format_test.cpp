/*
 * Checks notehost's text conversions: quoting a message, printing and reading times, reading
 * integers within their range, and decoding escapes. Times are tested as a pair, since a printed
 * time must read back as the same double. The readers return whether the text was valid and hand
 * the value out through a reference.
 */
#include "text_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace {

using notehost::decodeEscapes;
using notehost::formatTime;
using notehost::parseInt32;
using notehost::parseTime;
using notehost::parseUint32;
using notehost::quoteText;

TEST(NotehostQuote, EscapesControlAndHighBytes) {
  using namespace std::string_literals;
  EXPECT_EQ(quoteText("Ground contact"), "\"Ground contact\"");
  EXPECT_EQ(quoteText("a\nb\rc\td\\e\"f"), R"("a\nb\rc\td\\e\"f")");
  // The s suffix builds a four-character string; passed as a plain literal, the text could end at
  // the embedded null.
  EXPECT_EQ(quoteText("7\0ON"s), R"("7\0ON")");
  // \x7e is the tilde, the last printable ASCII character, so it stays as it is while \x7f beside
  // it is escaped.
  EXPECT_EQ(quoteText("\x01\x1f\x7e\x7f\xe9"), R"("\x01\x1f~\x7f\xe9")");
  EXPECT_EQ(quoteText(""), "\"\"");
}

TEST(NotehostTime, PrintsShortestFixedFormThatReadsBack) {
  const struct {
    double time;
    const char *printed;
  } cases[] = {
      {12.5, "12.5"},
      {250, "250"},
      {-30, "-30"},
      {0.123457, "0.123457"},
      {0, "0"},
      {1e6, "1000000"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1766050200, "1766050200"},
      {1e-7, "0.0000001"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(formatTime(c.time), c.printed);
    double back = 0;
    ASSERT_TRUE(parseTime(formatTime(c.time), back)) << c.printed;
    // Exact equality is meant: 0.1 + 0.2 needs all its 17 digits to come back as the same double.
    EXPECT_EQ(back, c.time) << c.printed;
  }
}

TEST(NotehostTime, ReadsOnlyWholeFiniteNumbers) {
  double time = 7;
  for (std::string_view bad : {"", "x", "12s", "1.5.2", "inf", "nan", "+", "+-5", " 1", "1e999"}) {
    EXPECT_FALSE(parseTime(bad, time)) << bad;
  }
  // None of the rejected texts wrote to the output; it still holds its starting value.
  EXPECT_EQ(time, 7);
  for (auto [text, value] : {std::pair{"+5", 5.0}, {"-0.25", -0.25}, {"1e3", 1000.0}}) {
    ASSERT_TRUE(parseTime(text, time)) << text;
    EXPECT_EQ(time, value);
  }
}

TEST(NotehostNumbers, ReadsIntegersWithinTheirRange) {
  int32_t value = 0;
  EXPECT_TRUE(parseInt32("-2147483648", value));
  EXPECT_EQ(value, INT32_MIN);
  EXPECT_TRUE(parseInt32("+86400", value));
  EXPECT_EQ(value, 86400);
  for (std::string_view bad : {"2147483648", "1.5", "", "-", "+-1", "12x"}) {
    EXPECT_FALSE(parseInt32(bad, value)) << bad;
  }
  uint32_t count = 0;
  EXPECT_TRUE(parseUint32("4294967295", count));
  EXPECT_EQ(count, UINT32_MAX);
  for (std::string_view bad : {"-1", "+1", "4294967296", ""}) {
    EXPECT_FALSE(parseUint32(bad, count)) << bad;
  }
}

TEST(NotehostEscapes, DecodesTheFourEscapesOnly) {
  EXPECT_EQ(decodeEscapes(R"(7 ON\nX)"), "7 ON\nX");
  EXPECT_EQ(decodeEscapes(R"(\r\t\\n)"), "\r\t\\n");
  // A backslash before any other character stays, together with that character.
  EXPECT_EQ(decodeEscapes(R"(a\"b\x)"), R"(a\"b\x)");
  EXPECT_EQ(decodeEscapes("end\\"), "end\\");
}

}  // namespace
