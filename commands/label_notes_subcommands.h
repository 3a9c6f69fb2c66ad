// The six LABELNOTES sub-commands. Each reads its operands at the cursor
// (placed after the sub-command word and a leading-space skip), may set
// msg->ackStatus to MsgNack (it starts as MsgAck) and returns 1 when the
// redraw step is to follow, else 0.
#ifndef KYGX_COMMANDS_LABEL_NOTES_SUBCOMMANDS_H
#define KYGX_COMMANDS_LABEL_NOTES_SUBCOMMANDS_H

#include <cstdint>

#include "note_item.h"
#include "token_cursor.h"

namespace kygx {

struct LabelNotesContext {
  KyObject object;             // passed to the note creation of ADD only
  NoteList list;               // never null
  const TimeUnits *timeUnits;  // dateFormat for the time texts of INTERVALS
  RmtMsg *msg;                 // only ackStatus is written
  int32_t *error;              // the interpreter's own word; only DELETE examines it
};

// "<number> "message"": creates note n; rejected when it exists.
int32_t labelAdd(LabelNotesContext &ctx, TokenCursor &cursor);

// "<number> "message"": replaces the message of note n.
int32_t labelModify(LabelNotesContext &ctx, TokenCursor &cursor);

// "<number>|ALL": removes note n, or every note.
int32_t labelDelete(LabelNotesContext &ctx, TokenCursor &cursor);

// "<number>|ALL <INTERVAL|ON|OFF>": sets status.
int32_t labelSetState(LabelNotesContext &ctx, TokenCursor &cursor);

// "<number>|ALL <ON|OFF>": sets suppressLabel (ON 0, OFF 1).
int32_t labelLabelState(LabelNotesContext &ctx, TokenCursor &cursor);

// "<number> <count> "start" "stop" ..." or "<number> CLEAR": appends
// intervals to note n, or empties its interval list. A number that matches
// no note is accepted and changes nothing, in either form and with any count.
int32_t labelIntervals(LabelNotesContext &ctx, TokenCursor &cursor);

}  // namespace kygx

#endif  // KYGX_COMMANDS_LABEL_NOTES_SUBCOMMANDS_H
