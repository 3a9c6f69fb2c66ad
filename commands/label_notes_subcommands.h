// The six LABELNOTES sub-commands (the Command shape of command_context.h).
// Each reads its fields at the reader, placed after the sub-command word and
// a leading-space skip, and works on `list`, which is never null.
#ifndef KYGX_COMMANDS_LABEL_NOTES_SUBCOMMANDS_H
#define KYGX_COMMANDS_LABEL_NOTES_SUBCOMMANDS_H

#include "argument_reader.h"
#include "command_context.h"

namespace kygx {

// "<number> "message"": creates note n; rejected when it exists. Never
// redraws.
CommandOutcome labelAdd(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number> "message"": replaces the message of note n. Never redraws.
CommandOutcome labelModify(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number>|ALL": removes note n, or every note; redraws unless the list
// service reported an error.
CommandOutcome labelDelete(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number>|ALL <INTERVAL|ON|OFF>": sets status; redraws when accepted.
CommandOutcome labelSetState(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number>|ALL <ON|OFF>": sets suppressLabel (ON 0, OFF 1); redraws when
// accepted.
CommandOutcome labelLabelState(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number> <count> "start" "stop" ..." or "<number> CLEAR": appends
// intervals to note n, or empties its interval list. A number that matches
// no note is accepted and changes nothing, in either form and with any
// count. Never redraws.
CommandOutcome labelIntervals(const CommandContext &ctx, NoteList list, ArgumentReader &args);

}  // namespace kygx

#endif  // KYGX_COMMANDS_LABEL_NOTES_SUBCOMMANDS_H
