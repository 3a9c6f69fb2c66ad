#include "round_trip.h"

#include <cstdio>
#include <string>

#include "kygfxutil.h"
#include "memory_file.h"
#include "note_view.h"

namespace kygx::fuzz {
namespace {

// The line the host writes after the notes to close the section.
constexpr char kSectionEnd[] = "END LBLNOTES\n";

// Where the readers leave a file that ends with kSectionEnd: before its "\n".
long positionAfterSectionEnd(const std::string &file) {
  return static_cast<long>(file.size()) - 1;
}

// Reads `section` followed by the section end into a new list, with the
// newer reader or the older one; null when no list or file can be had.
NoteList readBack(const std::string &section, bool older, Findings &findings) {
  const std::string file = section + kSectionEnd;
  std::FILE *stream = openForReading(file);
  NoteList list = KyGxNoteInit();
  if (!findings.expect(stream != nullptr && list != nullptr, "no list or scratch file")) {
    if (stream != nullptr) std::fclose(stream);
    int32_t ignored = 0;
    KyGxNoteListFree(list, &ignored);
    return nullptr;
  }
  int32_t error = -1;
  if (older) {
    FileInfo info{{0, 0}, stream};
    findings.expect(KyGxNoteOldLoad(list, &info, &error) == list,
                    "KyGxNoteOldLoad did not return its list");
  } else {
    findings.expect(KyGxNoteLoad(stream, list, &error) == 0,
                    "KyGxNoteLoad did not find the section end after a save");
  }
  findings.expect(error == 0, "a reader left its error word nonzero");
  findings.expect(std::ftell(stream) == positionAfterSectionEnd(file),
                  "a reader did not stop just after LBLNOTES in a saved section");
  std::fclose(stream);
  return list;
}

std::string save(NoteList list, Findings &findings) {
  std::string bytes;
  int32_t error = -1;
  findings.expect(saveToBytes(list, &bytes, &error), "no scratch file for the save");
  return bytes;
}

// What was read back from `section`, saved from `saved`, must be what the
// model says a save and a read give.
void checkReadBack(const ListView &saved, const ListView &read, const std::string &section,
                   Findings &findings) {
  const std::string expected = render(afterRoundTrip(saved));
  findings.expectThat(render(read) == expected, [&] {
    return "saved and read back:\n" + render(read) + "expected:\n" + expected + "section:\n" +
           section;
  });
}

}  // namespace

void checkRoundTrip(NoteList list, Findings &findings) {
  const ListView original = viewNotes(list);
  const std::string first = save(list, findings);

  NoteList second = readBack(first, false, findings);
  const ListView secondView = viewNotes(second);
  checkReadBack(original, secondView, first, findings);
  const std::string again = save(second, findings);
  if (savesStably(original)) {
    findings.expectThat(again == first,
                        [&] { return "a second save differs:\n" + first + "then:\n" + again; });
  }

  NoteList third = readBack(again, true, findings);
  checkReadBack(secondView, viewNotes(third), again, findings);
  const std::string last = save(third, findings);
  if (savesStably(secondView)) {
    findings.expectThat(last == again,
                        [&] { return "a third save differs:\n" + again + "then:\n" + last; });
  }

  int32_t error = 0;
  KyGxNoteListFree(second, &error);
  KyGxNoteListFree(third, &error);
}

}  // namespace kygx::fuzz
