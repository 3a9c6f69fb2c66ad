// KyUtReadRestOfLine over lines of every length around the buffer's capacity.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "kystandin.h"
#include "scratch_file.h"

namespace {

constexpr std::size_t kCapacity = KY_UT_REST_OF_LINE_CAPACITY;

struct LineCase {
  std::string file;      // the file's whole content
  std::string expected;  // what the first call stores
  std::string rest;      // what the file holds after it
};

// Writes `content` to a temporary file, rewinds it, reads one rest of line
// into a guarded buffer, and returns what was stored and what remains.
std::pair<std::string, std::string> readOnce(const std::string &content, bool &guardIntact) {
  std::FILE *file = kygx::test::openScratchFile();
  EXPECT_NE(file, nullptr);
  if (file == nullptr) return {};
  std::fwrite(content.data(), 1, content.size(), file);
  std::rewind(file);
  char buffer[kCapacity + 16];
  std::memset(buffer, '#', sizeof buffer);
  KyUtReadRestOfLine(file, buffer);
  guardIntact = true;
  for (std::size_t i = kCapacity; i < sizeof buffer; ++i) guardIntact &= buffer[i] == '#';
  std::string stored(buffer, strnlen(buffer, kCapacity));
  std::string rest;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) rest += static_cast<char>(c);
  std::fclose(file);
  return {stored, rest};
}

TEST(ReadRestOfLine, StoresTheRestOfTheLineWithinTheBuffer) {
  const std::string l78(78, 'a'), l79(79, 'a'), l80(80, 'a'), l81(81, 'a');
  const LineCase cases[] = {
      {"hello world\nnext\n", "hello world", "next\n"},
      {" \t  Ground contact \nnext", "Ground contact ", "next"},
      {"CRLF line\r\nnext\r\n", "CRLF line", "next\r\n"},
      {"lone\rcr\n", "lone\rcr", ""},
      {"\nnext\n", "", "next\n"},
      {"   \r\nnext", "", "next"},
      {"no newline at end", "no newline at end", ""},
      {"", "", ""},
      {"  \t", "", ""},
      {l78 + "\nx", l78, "x"},
      {l79 + "\nx", l79, "x"},
      {l80 + "\nx", l79, "x"},
      {l81 + "\r\nx", l79, "x"},
      {"\t" + l81, l79, ""},
      {std::string(500, 'e') + "\nx", std::string(79, 'e'), "x"},
  };
  for (const LineCase &c : cases) {
    bool guardIntact = false;
    const auto [stored, rest] = readOnce(c.file, guardIntact);
    EXPECT_EQ(stored, c.expected) << "file: " << c.file;
    EXPECT_EQ(rest, c.rest) << "file: " << c.file;
    EXPECT_TRUE(guardIntact) << "wrote past the capacity; file: " << c.file;
  }
}

TEST(ReadRestOfLine, NullFileGivesAnEmptyBuffer) {
  char buffer[kCapacity];
  std::memset(buffer, 'x', sizeof buffer);
  KyUtReadRestOfLine(nullptr, buffer);
  EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
