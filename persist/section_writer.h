// The note section writer behind KyGxNoteSave.
#ifndef KYGX_PERSIST_SECTION_WRITER_H
#define KYGX_PERSIST_SECTION_WRITER_H

#include <cstdio>

#include "note_item.h"

namespace kygx {

// KyGxNoteSave, whose contract in kygfxutil.h it keeps. The bytes are
// gathered in one buffer and reach the file in a few large fwrite calls.
// isForeignFile tells a file of another C runtime.
void saveSection(NoteList noteList, std::FILE *file, int32_t *error);

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_WRITER_H
