// Telling apart a FILE that another C runtime opened, which the plug-in's
// stdio calls (msvcrt.dll's on Windows) cannot use: handed one, a save or a
// load fails at once instead of working on a record it cannot read.
#ifndef KYGX_PERSIST_FOREIGN_FILE_H
#define KYGX_PERSIST_FOREIGN_FILE_H

#include <cstdint>
#include <cstdio>

#include "kygfxutil.h"

namespace kygx {

// The caller's error word after a save or load that was handed a FILE of
// another C runtime (the header's name for it).
inline constexpr int32_t kForeignFile = KYGX_ERROR_FOREIGN_FILE;

// True when `file` lies inside the image of a loaded module other than the
// C runtime the plug-in calls, that is in another runtime's static stream
// table. A FILE on a heap cannot be told apart and counts as the runtime's
// own. Reads nothing of the FILE; always false off Windows.
bool isForeignFile(const std::FILE *file);

}  // namespace kygx

#endif  // KYGX_PERSIST_FOREIGN_FILE_H
