// What the command handler hands every note command, single-word and
// LABELNOTES sub-command alike, and what each command hands back.
#ifndef KYGX_COMMANDS_COMMAND_CONTEXT_H
#define KYGX_COMMANDS_COMMAND_CONTEXT_H

#include "note_item.h"

namespace kygx {

class ArgumentReader;

struct CommandContext {
  KyObject object;       // the addressed object, passed on to the host unchanged
  RmtMsg *msg;           // the command record; commands never write ackStatus
  int32_t *error;        // the handler's (or the interpreter's) own error word
  int32_t *callerError;  // the host's error word; only SETALLNOTES's walk uses it
};

// A command's outcome. The handler writes `ack` into msg->ackStatus, once,
// and runs the redraw step when `redraw` is set.
// (The list comes first, so that the outcome fits two registers.)
struct CommandOutcome {
  NoteList list;  // the object's note list after the command
  int32_t ack;    // MsgAck or MsgNack
  bool redraw;    // true only with MsgAck
};

// Accepted, no redraw.
inline CommandOutcome accept(NoteList list) {
  return {list, MsgAck, false};
}

// Accepted, and the redraw step follows.
inline CommandOutcome acceptAndRedraw(NoteList list) {
  return {list, MsgAck, true};
}

// Rejected: MsgNack, no redraw.
inline CommandOutcome reject(NoteList list) {
  return {list, MsgNack, false};
}

// A command: reads its fields from `args` (positioned at its first field),
// works on `list` (null when the object has no notes yet) and tells the
// outcome.
using Command = CommandOutcome (*)(const CommandContext &ctx, NoteList list, ArgumentReader &args);

}  // namespace kygx

#endif  // KYGX_COMMANDS_COMMAND_CONTEXT_H
