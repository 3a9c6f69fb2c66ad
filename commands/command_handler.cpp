// KyNoteNewRmtMsgHdlr: recognises the command word and runs its command,
// then writes its result code and runs the redraw step where it asks.
#include "command_handler.h"

#include <cstring>

#include "note_commands.h"
#include "redraw.h"

namespace kygx {
namespace {

struct CommandWord {
  const char *word;  // compared case-sensitively over its own length
  Command run;
};

// In this order: a word that begins another (SETNOTE) comes after it.
constexpr CommandWord kCommands[] = {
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
  for (const CommandWord &command : kCommands) {
    if (std::strncmp(msg->cmdName, command.word, std::strlen(command.word)) != 0) continue;
    ArgumentReader args(msg->cmdArgs);
    const CommandOutcome outcome = command.run(ctx, noteList, args);
    msg->ackStatus = outcome.ack;  // the one place a result code is written
    if (outcome.redraw) redrawObject(object, *msg->conn, &handlerError);
    return outcome.list;
  }
  return noteList;  // an unknown word changes nothing, not even ackStatus
}

}  // namespace kygx
