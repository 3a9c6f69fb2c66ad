// KyNoteNewRmtMsgHdlr: recognises the command word and runs its command,
// then the redraw step where the command asks for it.
#include "command_handler.h"

#include <cstring>

#include "label_notes.h"
#include "note_list.h"
#include "redraw.h"
#include "single_word_commands.h"

namespace kygx {
namespace {

// LABELNOTES: creates a missing note list first; it is the result whatever
// the interpreter decides.
CommandOutcome labelNotes(const CommandContext &ctx, NoteList list) {
  if (list == nullptr) {
    list = noteInit();
    if (list == nullptr) {  // the interpreter needs a list
      ctx.msg->ackStatus = MsgNack;
      return {list, false};
    }
  }
  const int32_t redraw = labelNotesHandler(ctx.object, list, ctx.msg->timeUnits, ctx.msg);
  return {list, redraw != 0};
}

struct Command {
  const char *word;  // compared case-sensitively over its own length
  CommandOutcome (*run)(const CommandContext &, NoteList);
};

// In this order: a word that begins another (SETNOTE) comes after it.
constexpr Command kCommands[] = {
    {"LABELNOTES", labelNotes},
    {"SETNOTEINTERVAL", setNoteInterval},
    {"SETALLNOTES", setAllNotes},
    {"SETNOTELABEL", setNoteLabel},
    {"SETNOTE", setNote},
    {"REMOVENOTE", removeNote},
    {"REMOVEALLNOTES", removeAllNotes},
    {"GETNUMNOTES", getNumNotes},
    {"REGISTERNOTE", registerNote},
};

}  // namespace

NoteList handleRemoteCommand(KyObject object, NoteList noteList, RmtMsg *msg, int32_t *error) {
  if (msg->cmdName == nullptr) return noteList;
  int32_t handlerError = 0;  // never reset: REMOVENOTE examines it after its removal
  const CommandContext ctx{object, msg, &handlerError, error};
  for (const Command &command : kCommands) {
    if (std::strncmp(msg->cmdName, command.word, std::strlen(command.word)) != 0) continue;
    const CommandOutcome outcome = command.run(ctx, noteList);
    if (outcome.redraw) redrawObject(object, *msg->conn, &handlerError);
    return outcome.list;
  }
  return noteList;  // an unknown word changes nothing, not even ackStatus
}

}  // namespace kygx
