// The note section readers behind KyGxNoteLoad and KyGxNoteOldLoad, whose
// contracts in kygfxutil.h they keep: one token reader, which takes its file
// either from the argument or from the host's FileInfo record at every read.
#ifndef KYGX_PERSIST_SECTION_READER_H
#define KYGX_PERSIST_SECTION_READER_H

#include <cstdio>

#include "note_item.h"
#include "section_observer.h"

namespace kygx {

// The caller's error word after a load in which a host allocation or list
// creation failed (the header's name for it).
inline constexpr int32_t kLoadIncomplete = KYGX_ERROR_LOAD_INCOMPLETE;

// KyGxNoteLoad. A failed host allocation or list creation drops only what
// it would have built, and the reading goes on; with a null list each note
// is released at its END NOTE. isForeignFile tells a file of another C
// runtime. An `observer` hears each place where the reader does not take the
// text as written (section_observer.h); the exports pass none.
int32_t loadSection(std::FILE *file, NoteList noteList, int32_t *error,
                    SectionObserver *observer = nullptr);

// KyGxNoteOldLoad: loadSection's reading, from the file that fileInfo names
// at each read; the one it names when the call begins is the one checked
// with isForeignFile.
NoteList oldLoadSection(NoteList noteList, FileInfo *fileInfo, int32_t *error);

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_READER_H
