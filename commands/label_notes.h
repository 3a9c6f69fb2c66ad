// LABELNOTES: ADD, MODIFY, DELETE, SETSTATE, LABELSTATE and INTERVALS, named
// by the first word of the argument text.
#ifndef KYGX_COMMANDS_LABEL_NOTES_H
#define KYGX_COMMANDS_LABEL_NOTES_H

#include "argument_reader.h"
#include "command_context.h"

namespace kygx {

// Creates a missing note list first, which is the result whatever follows,
// then runs the sub-command with an error word of its own. Rejects when the
// list cannot be created.
CommandOutcome labelNotes(const CommandContext &ctx, NoteList list, ArgumentReader &args);

}  // namespace kygx

#endif  // KYGX_COMMANDS_LABEL_NOTES_H
