// The remote note command handler behind KyNoteNewRmtMsgHdlr.
#ifndef KYGX_COMMANDS_COMMAND_HANDLER_H
#define KYGX_COMMANDS_COMMAND_HANDLER_H

#include "note_item.h"

namespace kygx {

// Interprets the command in `msg` for `object`: sets msg->ackStatus (left as
// it was for an unknown command word), may set the reply and redraw the
// object. Returns the object's note list afterwards, on every path.
NoteList handleRemoteCommand(KyObject object, NoteList noteList, RmtMsg *msg, int32_t *error);

}  // namespace kygx

#endif  // KYGX_COMMANDS_COMMAND_HANDLER_H
