// The eight single-word note commands (the Command shape of
// command_context.h). Each reads its fields from the start of msg->cmdArgs
// and returns the note list afterwards (possibly a list it created).
#ifndef KYGX_COMMANDS_SINGLE_WORD_COMMANDS_H
#define KYGX_COMMANDS_SINGLE_WORD_COMMANDS_H

#include "argument_reader.h"
#include "command_context.h"

namespace kygx {

// "<number> <count> "start" "stop" ...": appends up to count intervals to the
// note, creating the list and the note as needed. Never redraws.
CommandOutcome setNoteInterval(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<status keyword>": sets every note's status.
CommandOutcome setAllNotes(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number> <ON|OFF>": sets one note's suppressLabel (ON 0, OFF 1).
CommandOutcome setNoteLabel(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number> <status keyword>": sets one note's status. Without a note list
// it answers MsgAck once both tokens are there and the number passes,
// whatever the keyword, and changes nothing.
CommandOutcome setNote(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number>": removes and releases one note.
CommandOutcome removeNote(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// Removes and releases every note; the list stays. Reads no field.
CommandOutcome removeAllNotes(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// Replies the number of notes, as replyText or as two replyLines. Reads no
// field.
CommandOutcome getNumNotes(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// "<number> "message"": creates the note or replaces its message.
CommandOutcome registerNote(const CommandContext &ctx, NoteList list, ArgumentReader &args);

}  // namespace kygx

#endif  // KYGX_COMMANDS_SINGLE_WORD_COMMANDS_H
