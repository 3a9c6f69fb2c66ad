// The note section readers behind KyGxNoteLoad and KyGxNoteOldLoad: one
// token reader, which takes its file either from the argument or from the
// host's FileInfo record at every read.
#ifndef KYGX_PERSIST_SECTION_READER_H
#define KYGX_PERSIST_SECTION_READER_H

#include <cstdio>

#include "note_item.h"
#include "section_observer.h"

namespace kygx {

// The caller's error word after a load in which a host allocation or list
// creation failed: the notes read are incomplete.
inline constexpr int32_t kLoadIncomplete = 1;

// Reads note blocks from `file` into `noteList` up to END LBLNOTES: returns 0
// there (the file just after LBLNOTES), -1 when the file ends first. With a
// null list the section is read the same way and the notes read are
// released. A failed host allocation or list creation drops only what it
// would have built; the reading still goes on to the same place and result,
// and *error ends as kLoadIncomplete. Otherwise *error is 0. A file of
// another C runtime (isForeignFile) is not read: -1, *error kForeignFile.
// An `observer` hears each place where the reader does not take the text as
// written (section_observer.h); the exports pass none.
int32_t loadSection(std::FILE *file, NoteList noteList, int32_t *error,
                    SectionObserver *observer = nullptr);

// The same reader through the host's FileInfo, whose `file` is looked up at
// every read (checked as in loadSection when the call begins); returns
// `noteList` on every path (null included). *error as for loadSection.
NoteList oldLoadSection(NoteList noteList, FileInfo *fileInfo, int32_t *error);

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_READER_H
