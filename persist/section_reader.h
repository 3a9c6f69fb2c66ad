// The note section readers behind KyGxNoteLoad and KyGxNoteOldLoad.
#ifndef KYGX_PERSIST_SECTION_READER_H
#define KYGX_PERSIST_SECTION_READER_H

#include <cstdio>

#include "note_item.h"

namespace kygx {

// Reads note blocks from `file` into `noteList` up to END LBLNOTES: returns 0
// there (the file just after LBLNOTES), -1 when the file ends first.
int32_t loadSection(std::FILE *file, NoteList noteList, int32_t *error);

// The same reader through the host's FileInfo; returns `noteList` always.
NoteList oldLoadSection(NoteList noteList, FileInfo *fileInfo, int32_t *error);

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_READER_H
