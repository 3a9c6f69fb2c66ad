// REMOVENOTE and REMOVEALLNOTES.
#include "note_commands.h"
#include "note_lookup.h"

namespace kygx {

CommandOutcome removeNote(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  args.skipSpaces();
  const FieldNumber number = args.number(args.word(kDelimitSpace));
  if (args.failed()) return reject(list);
  // No list, or a number beyond 32 bits that no note has: nothing to remove.
  if (list == nullptr || !number) return accept(list);
  removeNoteByNumber(list, *number, ctx.error);
  // Accepted either way; only a removal the list reports clean redraws.
  return *ctx.error == 0 ? acceptAndRedraw(list) : accept(list);
}

CommandOutcome removeAllNotes(const CommandContext &ctx, NoteList list, ArgumentReader & /*args*/) {
  if (list == nullptr) return accept(list);
  KyUtListClear(list, ctx.error);  // the list itself stays
  return acceptAndRedraw(list);
}

}  // namespace kygx
