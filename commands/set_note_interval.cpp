// SETNOTEINTERVAL: gives a note time intervals, creating it when needed.
#include "interval_pairs.h"
#include "note_commands.h"
#include "note_list.h"
#include "note_lookup.h"

namespace kygx {

CommandOutcome setNoteInterval(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  args.skipSpaces();
  const FieldNumber number = args.number(args.word(kDelimitSpace));
  args.require(args.rest());
  if (args.failed()) return reject(list);
  args.skipSpaces();
  // The count and whatever precedes the first quote; the pair text is the
  // rest after that quote.
  const FieldNumber count = args.number(args.quoted());
  if (args.failed()) return reject(list);
  // Beyond 32 bits the number cannot name the note to create, nor the count
  // be used: nothing changes, no list is created.
  if (!number || !count) return reject(list);

  NoteItem *note = nullptr;
  if (list == nullptr) {
    list = noteInit();
    if (list == nullptr) return reject(list);
  } else {
    note = findNoteByNumber(list, number, ctx.error);
  }
  if (*count < 1) return accept(list);  // a list created above stays

  if (note == nullptr) {
    note = noteAddItem(ctx.object, list, 0, ctx.error);
    if (note == nullptr) return reject(list);
    note->noteNumber = *number;
  }
  // A failed pass keeps the note and the intervals added before it.
  if (!appendIntervalPairs(args, *note, *count, ctx.msg->timeUnits->dateFormat, ctx.error)) {
    return reject(list);
  }
  return accept(list);
}

}  // namespace kygx
