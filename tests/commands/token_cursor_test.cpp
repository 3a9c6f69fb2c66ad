// The token rules on their own, against the command library directly.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "note_keywords.h"
#include "token_cursor.h"

namespace kygx {
namespace {

// A modifiable copy of a text; renders its bytes with each terminator as '|'.
class Buffer {
 public:
  // Takes the text without its terminator, so the vector holds the only copy that a cursor may
  // write into; the row's own string stays intact for the trace.
  explicit Buffer(const std::string &text) : bytes_(text.begin(), text.end()) {
    // The string's range leaves out its terminator, and the cursor needs one to find the end. It
    // also makes an empty text one byte long, shown as "|".
    bytes_.push_back('\0');
  }
  // Stays valid as long as the Buffer lives, since nothing resizes the bytes after construction.
  char *data() { return bytes_.data(); }
  // The buffer's own terminator is rendered too, so the last '|' of an expected text is never a
  // consumed delimiter.
  std::string shown() const {
    std::string out(bytes_.begin(), bytes_.end());
    for (char &c : out) {
      if (c == '\0') c = '|';
    }
    return out;
  }

 private:
  std::vector<char> bytes_;
};

// A std::string must not be built from a null pointer, and the marker keeps an absent token apart
// from an empty one.
std::string show(const char *token) {
  return token != nullptr ? token : "<absent>";
}

TEST(TokenCursor, WordTokensConsumeExactlyOneDelimiter) {
  struct Row {
    std::string text;
    const char *delimiters;
    std::vector<std::string> tokens;  // read until absent
    std::string after;
  };
  // In the first row the two leading spaces are skipped and stay in the buffer. The space after
  // "a" becomes a terminator, the next one is skipped as leading, and "b\n" keeps its newline
  // because only a space delimits there.
  const Row rows[] = {
      {"  a  b\n c", kDelimitSpace, {"a", "b\n", "c"}, "  a| b\n|c|"},
      {"  a  b\n c", kDelimitSpaceNewline, {"a", "b", "c"}, "  a| b| c|"},
      {"a\tb\rc", kDelimitSpaceNewline, {"a\tb\rc"}, "a\tb\rc|"},
      {"", kDelimitSpace, {}, "|"},
      {"   ", kDelimitSpace, {}, "   |"},
      {"\"\"x\" y", kDelimitQuote, {"x", " y"}, "\"\"x| y|"},
      // Tokens around the length at which a one-delimiter scan changes hands.
      {"01234567 89", kDelimitSpace, {"01234567", "89"}, "01234567|89|"},
      {"012345678 x", kDelimitSpace, {"012345678", "x"}, "012345678|x|"},
      {"  0123456789abcdefghij",
       kDelimitSpace,
       {"0123456789abcdefghij"},
       "  0123456789abcdefghij|"},
      {"\"Note 12 passes \"the\nground\"",
       kDelimitQuote,
       {"Note 12 passes ", "the\nground"},
       "\"Note 12 passes |the\nground||"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    Buffer buffer(row.text);
    TokenCursor cursor(buffer.data());
    std::vector<std::string> tokens;
    while (const char *token = cursor.word(row.delimiters)) tokens.emplace_back(token);
    EXPECT_EQ(tokens, row.tokens);
    EXPECT_EQ(show(cursor.word(row.delimiters)), "<absent>");  // stays at the end
    // Compared after the extra read, so a write made by reading at the end would show here as
    // well.
    EXPECT_EQ(buffer.shown(), row.after);
  }
}

TEST(TokenCursor, RestIsTheUnchangedTextFromTheCursorAndTokensGoOnFromIt) {
  Buffer buffer("cmd  two \"three\"");
  TokenCursor cursor(buffer.data());
  EXPECT_EQ(show(cursor.word(kDelimitSpace)), "cmd");
  EXPECT_EQ(show(cursor.rest()), " two \"three\"");  // two spaces leave one
  EXPECT_EQ(show(cursor.rest()), " two \"three\"");
  // Without this step the next quoted token would begin with the space, since only a quote
  // delimits it.
  cursor.skipSpaces();
  EXPECT_EQ(show(cursor.quoted()), "two ");
  EXPECT_EQ(show(cursor.quoted()), "three");
  EXPECT_EQ(show(cursor.rest()), "<absent>");
  EXPECT_EQ(show(cursor.quoted()), "<absent>");
  // Three delimiters were overwritten, after "cmd", "two " and "three"; the fourth '|' is the
  // buffer's own terminator.
  EXPECT_EQ(buffer.shown(), "cmd| two |three||");
}

TEST(TokenCursor, LeadingSpaceSkipPassesOnlySpaces) {
  Buffer spaces("   \"x\"");
  TokenCursor a(spaces.data());
  a.skipSpaces();
  EXPECT_EQ(show(a.quoted()), "x");
  // The skip passes the space and stops at the tab, so the tab itself becomes the token that the
  // first quote ends.
  Buffer tab(" \t\"x\"");
  TokenCursor b(tab.data());
  b.skipSpaces();
  EXPECT_EQ(show(b.quoted()), "\t");
}

TEST(TokenCursor, NullTextReadsAsEmpty) {
  TokenCursor cursor(nullptr);
  EXPECT_EQ(cursor.word(kDelimitSpace), nullptr);
  EXPECT_EQ(cursor.rest(), nullptr);
}

TEST(TokenRules, LeadingDigitTestReadsTheLeadingDigitsWithin32Bits) {
  struct Row {
    const char *token;
    DigitTest test;
    int32_t value;
  };
  // Leading zeros do not count towards the limit, but 2147483648 is one past INT32_MAX. 4294967297
  // would wrap to 1 in 32 bits and must overflow instead. The value column is compared in passing
  // rows only.
  const Row rows[] = {
      {"0", DigitTest::kPasses, 0},
      {"12abc", DigitTest::kPasses, 12},
      {"7 ", DigitTest::kPasses, 7},
      {"0000000000002147483647", DigitTest::kPasses, INT32_MAX},
      {"2147483648", DigitTest::kOverflows, 0},
      {"4294967297", DigitTest::kOverflows, 0},
      {"99999999999999999999999999", DigitTest::kOverflows, 0},
      {"-1", DigitTest::kFails, 0},
      {"+1", DigitTest::kFails, 0},
      {" 1", DigitTest::kFails, 0},
      {"", DigitTest::kFails, 0},
      {"\xB9", DigitTest::kFails, 0},  // high bit set: never a digit
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.token);
    // Leading digits can't give a negative number, so finding -7 afterwards proves that the output
    // was not written.
    int32_t value = -7;
    EXPECT_EQ(leadingDigits(row.token, value), row.test);
    EXPECT_EQ(value, row.test == DigitTest::kPasses ? row.value : -7);
  }
}

TEST(TokenRules, PlainDecimalConversionTakesSpaceSignAndDigitsWithin32Bits) {
  struct Row {
    const char *text;
    std::optional<int32_t> value;  // nullopt: does not fit
  };
  // Unlike the leading-digit test, a text without digits succeeds with 0, as does "- 5", where the
  // space ends the number after its sign. The literal with the high byte is split in two because
  // the hex escape would otherwise take in the 5.
  const Row rows[] = {
      {"  -12x", -12},
      {"\t\n+7", 7},
      {"abc", 0},
      {"", 0},
      {"- 5", 0},
      {"-2147483648", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"\xA0"
       "5",
       0},  // a high byte is no white space
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.text);
    int32_t value = -7;
    EXPECT_EQ(plainDecimalToInt(row.text, value), row.value.has_value());
    EXPECT_EQ(value, row.value.value_or(-7));
  }
}

TEST(TokenRules, KeywordMatchComparesOverTheKeywordsLengthAfterUpperCasing) {
  struct Row {
    std::string token;
    int match;
    std::string after;
  };
  // The match is an index into the keyword list. "onward" gives 1 because its first two letters
  // equal the keyword ON, while "inter" is shorter than INTERVAL and matches nothing. Letters are
  // upper-cased even when no keyword matches, but the byte \xE4 is left as it is.
  const Row rows[] = {
      {"interval", 0, "INTERVAL"}, {"Intervals", 0, "INTERVALS"},    {"onward", 1, "ONWARD"},
      {"offset", 2, "OFFSET"},     {"o", kNoKeyword, "O"},           {"inter", kNoKeyword, "INTER"},
      {"", kNoKeyword, ""},        {"\xE4on", kNoKeyword, "\xE4ON"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.token);
    Buffer buffer(row.token);
    EXPECT_EQ(keywordMatch(buffer.data(), kStatusKeywords), row.match);
    EXPECT_EQ(buffer.shown(), row.after + "|");
  }
}

TEST(TokenRules, ExactKeywordMatchComparesWhole) {
  struct Row {
    std::string token;
    bool match;
    std::string after;
  };
  // A longer token fails here, even if a trailing space is all it has extra, and a failed match
  // still leaves the token upper-cased.
  const Row rows[] = {
      {"all", true, "ALL"}, {"aLl", true, "ALL"}, {"allx", false, "ALLX"},
      {"al", false, "AL"},  {"", false, ""},      {"all ", false, "ALL "},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.token);
    Buffer buffer(row.token);
    EXPECT_EQ(exactKeyword(buffer.data(), "ALL"), row.match);
    EXPECT_EQ(buffer.shown(), row.after + "|");
  }
}

}  // namespace
}  // namespace kygx
