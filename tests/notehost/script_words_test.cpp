/*
 * Pins how notehost cuts a script line into words, which lines it skips, and which names it
 * accepts for objects.
 */
#include "script_words.h"

#include <gtest/gtest.h>

namespace {

using notehost::isObjectName;
using notehost::isSkippedLine;
using notehost::Words;

TEST(NotehostWords, SplitsAtBlanksAndKeepsTheRestAfterOneBlank) {
  Words words("  send  a\tSETNOTE  7 ON ");
  EXPECT_EQ(words.next(), "send");
  EXPECT_EQ(words.next(), "a");
  EXPECT_EQ(words.next(), "SETNOTE");
  // Two blanks follow SETNOTE and only the first is dropped, so the second still stands before the
  // 7 and the trailing blank survives too.
  EXPECT_EQ(words.restAfterOneBlank(), " 7 ON ");
  EXPECT_FALSE(words.atEnd());

  Words last("send a GETNUMNOTES");
  last.next();
  last.next();
  EXPECT_EQ(last.next(), "GETNUMNOTES");
  EXPECT_EQ(last.restAfterOneBlank(), "");
  EXPECT_TRUE(last.atEnd());
  // Asking past the end yields an empty word rather than failing.
  EXPECT_EQ(last.next(), "");
}

TEST(NotehostWords, SkippedLinesAndObjectNames) {
  EXPECT_TRUE(isSkippedLine(""));
  EXPECT_TRUE(isSkippedLine(" \t "));
  EXPECT_TRUE(isSkippedLine("  # a comment"));
  EXPECT_FALSE(isSkippedLine("echo # not a comment"));
  EXPECT_TRUE(isObjectName("probe-2_a.b"));
  for (const char *bad : {"", "a$", "a b", "\xc3\xa9"}) EXPECT_FALSE(isObjectName(bad)) << bad;
}

}  // namespace
