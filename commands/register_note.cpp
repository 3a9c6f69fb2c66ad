// REGISTERNOTE: creates a note with a message, or replaces its message.
#include "host_memory.h"
#include "note_commands.h"
#include "note_list.h"
#include "note_lookup.h"

namespace kygx {

CommandOutcome registerNote(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  args.skipSpaces();
  const FieldNumber number = args.number(args.quoted());  // everything before the first quote
  const char *message = args.require(args.quoted());
  if (args.failed() || !number) return reject(list);  // no note is made beyond 32 bits

  NoteItem *note = nullptr;
  if (list == nullptr) {
    list = noteInit();
    if (list == nullptr) return reject(list);
  } else {
    note = findNoteByNumber(list, number, ctx.error);
  }
  // The copy comes first, so that a failure leaves no note without message
  // and no note that lost its old one. A list created above stays.
  char *copy = ownedCopy(message, ctx.error);
  if (copy == nullptr) return reject(list);
  if (note == nullptr) {
    note = noteAddItem(ctx.object, list, 0, ctx.error);
    if (note == nullptr) {
      releaseAndForget(copy, ctx.error);
      return reject(list);
    }
  }
  releaseAndForget(note->message, ctx.error);
  note->message = copy;
  note->noteNumber = *number;
  return accept(list);
}

}  // namespace kygx
