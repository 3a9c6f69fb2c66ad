// Appending a note's time intervals from quoted start and stop time texts,
// shared by SETNOTEINTERVAL and LABELNOTES INTERVALS.
#ifndef KYGX_COMMANDS_INTERVAL_PAIRS_H
#define KYGX_COMMANDS_INTERVAL_PAIRS_H

#include <cstdint>

#include "note_item.h"
#include "token_cursor.h"

namespace kygx {

// Reads passes of four quote-delimited fields at `cursor` (start text,
// separator, stop text, trailing separator) and appends each start..stop as
// an interval of `note`, creating its interval list with the first. Goes on
// while the trailing separator was present and fewer than `count` intervals
// were added. Returns false when a pass finds no start or stop text, or the
// host cannot allocate; the intervals added before stay, and a list created
// by the failing pass is released again.
bool appendIntervalPairs(TokenCursor &cursor, NoteItem &note, int32_t count, int32_t dateFormat,
                         int32_t *error);

}  // namespace kygx

#endif  // KYGX_COMMANDS_INTERVAL_PAIRS_H
