// A start time of a gigabyte: the reader converts the whole word while it
// reads it, and holds no more of it than a token buffer does. The file is
// made as it is read (glibc's fopencookie), so the test holds none of it
// either, and the process's peak memory tells whether the reader did.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "kygfxutil.h"
#include "note_dump.h"

namespace kygx::test {
namespace {

// Characters of the start time's word, and the peak memory the load may add.
constexpr std::size_t kWordLength = std::size_t{1} << 30;
constexpr long kMemoryAllowanceKiB = 16 * 1024;

// The section: an interval whose start time is "1." and zeros up to
// kWordLength characters, then "1", and whose stop time is 2.5.
struct LongSection {
  std::string head = "Begin Note\nMessage m\nBegin Intervals\n1.";
  std::string tail = "1 2.5 \nEnd Intervals\nEnd Note\nEND LBLNOTES\n";
  std::size_t zeros = kWordLength - 3;
  std::size_t at = 0;  // characters delivered
};

ssize_t readLongSection(void *cookie, char *buffer, std::size_t size) {
  auto &section = *static_cast<LongSection *>(cookie);
  std::size_t delivered = 0;
  const std::size_t parts[] = {section.head.size(), section.zeros, section.tail.size()};
  std::size_t begin = 0;
  for (std::size_t part = 0; part < 3 && delivered < size; ++part) {
    const std::size_t end = begin + parts[part];
    if (section.at < end) {
      const std::size_t count = std::min(size - delivered, end - section.at);
      const std::size_t offset = section.at - begin;
      if (part == 1) {
        std::memset(buffer + delivered, '0', count);
      } else {
        const std::string &text = part == 0 ? section.head : section.tail;
        std::memcpy(buffer + delivered, text.data() + offset, count);
      }
      delivered += count;
      section.at += count;
    }
    begin = end;
  }
  return static_cast<ssize_t>(delivered);
}

long peakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

using SectionLongWord = LeakCheckedTest;

TEST_F(SectionLongWord, AGigabyteStartTimeIsConvertedWholeInBoundedMemory) {
  LongSection section;
  const cookie_io_functions_t functions = {readLongSection, nullptr, nullptr, nullptr};
  std::FILE *file = fopencookie(&section, "r", functions);
  ASSERT_NE(file, nullptr);
  NoteList list = KyGxNoteInit();
  int32_t error = 0;
  const long before = peakMemoryKiB();
  EXPECT_EQ(KyGxNoteLoad(file, list, &error), 0);
  EXPECT_LT(peakMemoryKiB() - before, kMemoryAllowanceKiB);
  std::fclose(file);
  EXPECT_EQ(dumpNotes(list), "#0 s=0 l=0 m=\"m\" i=[1..2.5]\n");
  KyGxNoteListFree(list, &error);
}

}  // namespace
}  // namespace kygx::test
