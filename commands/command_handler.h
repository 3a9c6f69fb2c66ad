// The remote note command handler behind KyNoteNewRmtMsgHdlr, whose contract
// in kygfxutil.h it keeps; docs/commands.md gives each command's.
#ifndef KYGX_COMMANDS_COMMAND_HANDLER_H
#define KYGX_COMMANDS_COMMAND_HANDLER_H

#include "note_item.h"

namespace kygx {

// KyNoteNewRmtMsgHdlr: matches the command word and runs its command, then
// writes the outcome's result code into msg->ackStatus, the one place it is
// written, and runs the redraw step when the outcome asks for it.
NoteList handleRemoteCommand(KyObject object, NoteList noteList, RmtMsg *msg, int32_t *error);

}  // namespace kygx

#endif  // KYGX_COMMANDS_COMMAND_HANDLER_H
