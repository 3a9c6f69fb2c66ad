// The note section writer behind KyGxNoteSave.
#ifndef KYGX_PERSIST_SECTION_WRITER_H
#define KYGX_PERSIST_SECTION_WRITER_H

#include <cstdio>

#include "note_item.h"

namespace kygx {

// Writes one note block per note of `noteList` into `file`, numbers in the C
// locale's form; nothing for a null or empty list (or a null file). A message
// is written with its line ends (CR, LF) and 0x1A, which ends a text-mode
// read on Windows, as spaces; no message leaves its line empty, which reads
// back as the empty message.
// *error is set to 0, then receives the list walks' words; a file of
// another C runtime (isForeignFile) gets nothing and *error kForeignFile.
void saveSection(NoteList noteList, std::FILE *file, int32_t *error);

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_WRITER_H
