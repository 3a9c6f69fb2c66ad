// The note commands, each of the Command shape of command_context.h: the
// nine that the handler runs by their command word, and the six LABELNOTES
// sub-commands that labelNotes runs by the first word of its argument text.
#ifndef KYGX_COMMANDS_NOTE_COMMANDS_H
#define KYGX_COMMANDS_NOTE_COMMANDS_H

#include "argument_reader.h"
#include "command_context.h"

namespace kygx {

// The commands run by their word. Each reads its fields from the start of
// the argument text; the outcome's list may be one the command created.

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

// LABELNOTES: ADD, MODIFY, DELETE, SETSTATE, LABELSTATE or INTERVALS, named
// by the first word. Creates a missing note list first, which is the result
// whatever follows, then runs the sub-command with an error word of its own.
// Rejects when the list cannot be created.
CommandOutcome labelNotes(const CommandContext &ctx, NoteList list, ArgumentReader &args);

// The LABELNOTES sub-commands. Each reads its fields after the sub-command
// word and a leading-space skip, and works on `list`, which is never null.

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

#endif  // KYGX_COMMANDS_NOTE_COMMANDS_H
