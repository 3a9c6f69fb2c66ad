// Note section texts with the notes, result and unread rest that both
// readers must give for them.
#ifndef KYGX_TESTS_PERSIST_SECTION_FIXTURES_H
#define KYGX_TESTS_PERSIST_SECTION_FIXTURES_H

#include <string>
#include <vector>

namespace kygx::test {

// The note block of note 7 with two intervals, byte for byte as written.
extern const char kWorkedExampleBlock[];
// Its notes as dumpNotes renders them.
extern const char kWorkedExampleNotes[];

struct SectionFixture {
  const char *name;
  std::string text;
  std::string notes;  // dumpNotes afterwards
  int result;         // KyGxNoteLoad's result: 0 at END LBLNOTES, -1 at the end
  std::string rest;   // the bytes left unread
};

// Texts covering the reader's rules: keywords, comments, blocks, the end.
const std::vector<SectionFixture> &sectionFixtures();

}  // namespace kygx::test

#endif  // KYGX_TESTS_PERSIST_SECTION_FIXTURES_H
