// The note section readers behind KyGxNoteLoad and KyGxNoteOldLoad: one
// token reader, which takes its file either from the argument or from the
// host's FileInfo record at every read.
#ifndef KYGX_PERSIST_SECTION_READER_H
#define KYGX_PERSIST_SECTION_READER_H

#include <cstdio>

#include "note_item.h"

namespace kygx {

// Reads note blocks from `file` into `noteList` up to END LBLNOTES: returns 0
// there (the file just after LBLNOTES), -1 when the file ends first. *error
// is set to 0. With a null list the section is read the same way and the
// notes read are released; a failed host allocation drops only what it would
// have built, and the reading still goes on to the same place.
int32_t loadSection(std::FILE *file, NoteList noteList, int32_t *error);

// The same reader through the host's FileInfo, whose `file` is looked up at
// every read; returns `noteList` on every path (null included).
NoteList oldLoadSection(NoteList noteList, FileInfo *fileInfo, int32_t *error);

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_READER_H
