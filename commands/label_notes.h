// The LABELNOTES interpreter: ADD, MODIFY, DELETE, SETSTATE, LABELSTATE and
// INTERVALS, named by the first word of the argument text.
#ifndef KYGX_COMMANDS_LABEL_NOTES_H
#define KYGX_COMMANDS_LABEL_NOTES_H

#include <cstdint>

#include "note_item.h"

namespace kygx {

// Interprets msg->cmdArgs as a LABELNOTES sub-command on `noteList` (never
// null) and sets msg->ackStatus; touches no other member of `msg`. Returns 1
// when the handler is to run the redraw step, else 0.
int32_t labelNotesHandler(KyObject object, NoteList noteList, const TimeUnits *timeUnits,
                          RmtMsg *msg);

}  // namespace kygx

#endif  // KYGX_COMMANDS_LABEL_NOTES_H
