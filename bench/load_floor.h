// The load's fair floor: the benchmark's section read into a note list with
// the least work that the reader's result needs.
#ifndef KYGX_BENCH_LOAD_FLOOR_H
#define KYGX_BENCH_LOAD_FLOOR_H

#include <cstdio>

#include "kygfxutil_host.h"

namespace kygx::bench {

// Reads note blocks as the benchmark writes them from the file's position up
// to END LBLNOTES into `list`: characters through the unlocked stdio read and
// a character-class table, keywords upper-cased and told apart by their
// first letter, numbers converted with std::from_chars, the message line
// through the host's KyUtReadRestOfLine, and the same host allocations and
// list adds as the reader makes (a note record, its message copy, an
// interval list and one block per interval). It knows the block's
// layout and checks nothing else, so it is no reader, only the work a reader
// cannot skip. False when the file ends first or a host allocation fails.
bool loadFloor(std::FILE *file, NoteList list);

}  // namespace kygx::bench

#endif  // KYGX_BENCH_LOAD_FLOOR_H
