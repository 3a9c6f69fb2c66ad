// The note section's numbers do not depend on the process's locale: the host
// shares the C runtime and may have set one with a decimal comma.
#include <clocale>
#include <cstdio>
#include <string>

#include "note_description.h"
#include "section_files.h"
#include "section_fixtures.h"

namespace kygx::test {
namespace {

// Sets a locale whose decimal point is a comma; false when none is installed.
bool setDecimalCommaLocale() {
  for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8",
                           "German_Germany.1252", "German", "de-DE"}) {
    if (std::setlocale(LC_ALL, name) == nullptr) continue;
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", 0.5);
    if (std::string(text) == "0,5") return true;
  }
  std::setlocale(LC_ALL, "C");
  return false;
}

class SectionLocale : public LeakCheckedTest {
 protected:
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    LeakCheckedTest::TearDown();
  }
};

TEST_F(SectionLocale, DecimalCommaLocaleChangesNoByte) {
  if (!setDecimalCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  NoteList list =
      makeNoteList({{7, NoteStatusInterval, 1, "Ground contact", {{12.5, 250}, {600, 720.25}}}});
  const std::string written = saveBytes(list);
  freeList(list);
  EXPECT_EQ(written, kWorkedExampleBlock);

  NoteList back = loadList(written +
                           "BEGIN NOTE\nBEGIN INTERVALS\n1.5 0x1.8p1\n-2,5 1e3\nEND INTERVALS\n"
                           "END NOTE\nEND LBLNOTES\n");
  std::setlocale(LC_ALL, "C");  // dumpNotes prints with the C library
  EXPECT_EQ(dumpNotes(back),
            std::string(kWorkedExampleNotes) + "#0 s=0 l=0 m=null i=[1.5..3,-2..1000]\n");
  freeList(back);
}

}  // namespace
}  // namespace kygx::test
