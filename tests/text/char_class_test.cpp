// The character classes, the upper-casing and the plain decimal conversion
// are those of the C locale, also while the process has set a locale whose
// classes differ (the host shares its C runtime with the plug-in).
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>
#include <vector>

#include "char_class.h"
#include "digit_reader.h"

namespace kygx {
namespace {

// What the C library says of every byte in the current locale.
struct LibraryClasses {
  std::vector<bool> space, digit, letter;
  std::vector<int> upper;
};

LibraryClasses libraryClasses() {
  LibraryClasses out;
  for (int c = 0; c < 256; ++c) {
    out.space.push_back(std::isspace(c) != 0);
    out.digit.push_back(std::isdigit(c) != 0);
    out.letter.push_back(std::isalpha(c) != 0);
    out.upper.push_back(std::toupper(c));
  }
  return out;
}

// Every byte's classes and upper case, against the C library's in the C locale.
void expectTheCLocalesClasses(const LibraryClasses &c) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    EXPECT_EQ(isCSpace(byte), c.space[static_cast<std::size_t>(byte)]);
    EXPECT_EQ(isDigit(byte), c.digit[static_cast<std::size_t>(byte)]);
    EXPECT_EQ(isLetter(byte), c.letter[static_cast<std::size_t>(byte)]);
    EXPECT_EQ(upperAscii(byte), c.upper[static_cast<std::size_t>(byte)]);
    EXPECT_EQ(digitValue(byte), c.digit[static_cast<std::size_t>(byte)] ? byte - '0' : -1);
  }
  EXPECT_FALSE(isCSpace(EOF));
  EXPECT_EQ(upperAscii(EOF), EOF);
}

class CharClass : public ::testing::Test {
 protected:
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(CharClass, AreTheCLocalesForEveryByte) {
  expectTheCLocalesClasses(libraryClasses());
  std::string text = "aZz\xE4\xFF{`@[";
  upperCase(text.data());
  EXPECT_EQ(text, "AZZ\xE4\xFF{`@[");
}

TEST_F(CharClass, StayTheCLocalesWhereTheProcesssLocaleSeesOtherWhiteSpace) {
  const LibraryClasses cLocale = libraryClasses();
  // The Windows runtime's code page 1252 takes 0xA0 (no-break space) for
  // white space; glibc's locales take no byte above 0x7F for any.
  std::string found;
  for (const char *name : {"German_Germany.1252", "de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    for (int byte = 0; byte < 256; ++byte) {
      if ((std::isspace(byte) != 0) == cLocale.space[static_cast<std::size_t>(byte)]) continue;
      SCOPED_TRACE(std::string(name) + ", byte " + std::to_string(byte));
      found += name;
      EXPECT_FALSE(isCSpace(byte));
      // SETNOTELABEL's number: a byte that is no white space ends the
      // conversion before the digit, so the number is 0.
      const std::string number = std::string(1, static_cast<char>(byte)) + "5";
      int32_t value = -7;
      EXPECT_TRUE(plainDecimalToInt(number.c_str(), value));
      EXPECT_EQ(value, 0);
    }
    expectTheCLocalesClasses(cLocale);
  }
  if (found.empty()) GTEST_SKIP() << "no installed locale sees other white space than the C locale";
}

}  // namespace
}  // namespace kygx
