// Placeholder until the command handler lands: sets the error word to 0 and
// changes nothing else.
#include "command_handler.h"

namespace kygx {

NoteList handleRemoteCommand(KyObject, NoteList noteList, RmtMsg *, int32_t *error) {
  *error = 0;
  return noteList;
}

}  // namespace kygx
