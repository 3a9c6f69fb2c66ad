// What the command handler hands each single-word note command, and what the
// command hands back.
#ifndef KYGX_COMMANDS_COMMAND_CONTEXT_H
#define KYGX_COMMANDS_COMMAND_CONTEXT_H

#include "note_item.h"

namespace kygx {

struct CommandContext {
  KyObject object;       // the addressed object, passed on to the host unchanged
  RmtMsg *msg;           // the command record: cmdArgs, ackStatus, replies, conn
  int32_t *error;        // the handler's own error word, for every host service
  int32_t *callerError;  // the host's error word; only SETALLNOTES's walk uses it
};

struct CommandOutcome {
  NoteList list;  // the object's note list after the command
  bool redraw;    // true: the handler runs the redraw step
};

}  // namespace kygx

#endif  // KYGX_COMMANDS_COMMAND_CONTEXT_H
