// Files over bytes in memory for the fuzz drivers: the section readers and
// the writer work on standard buffered files.
#ifndef KYGX_FUZZ_DRIVERS_MEMORY_FILE_H
#define KYGX_FUZZ_DRIVERS_MEMORY_FILE_H

#include <cstdio>
#include <string>

#include "note_item.h"

namespace kygx::fuzz {

// A file open for reading that holds `bytes`, positioned at its start; null
// when none can be opened. `bytes` must outlive it; close it with fclose.
std::FILE *openForReading(const std::string &bytes);

// The bytes that KyGxNoteSave writes for `list`; `error` gets its word.
// Returns false when no scratch file can be opened.
bool saveToBytes(NoteList list, std::string *bytes, int32_t *error);

}  // namespace kygx::fuzz

#endif  // KYGX_FUZZ_DRIVERS_MEMORY_FILE_H
