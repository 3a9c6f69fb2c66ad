// Placeholder until the section writer and readers land: each sets the
// caller's error word to 0 and returns its neutral result.
#include "section_reader.h"
#include "section_writer.h"

namespace kygx {

void saveSection(NoteList, std::FILE *, int32_t *error) { *error = 0; }

int32_t loadSection(std::FILE *, NoteList, int32_t *error) {
  *error = 0;
  return -1;
}

NoteList oldLoadSection(NoteList noteList, FileInfo *, int32_t *error) {
  *error = 0;
  return noteList;
}

}  // namespace kygx
