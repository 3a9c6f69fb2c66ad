// LABELNOTES INTERVALS: appends time intervals to a note, or CLEARs them.
#include "interval_pairs.h"
#include "note_commands.h"
#include "note_lookup.h"

namespace kygx {
namespace {

// Count field of the clear form, by exact keyword match ("CLEAR " is refused).
constexpr char kClearIntervals[] = "CLEAR";

}  // namespace

CommandOutcome labelIntervals(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  const FieldNumber number = args.number(args.word(kDelimitSpace));  // a newline does not end it
  args.require(args.rest());
  if (args.failed()) return reject(list);
  args.skipSpaces();
  // Up to the first quote, or the whole rest; the pair text is the rest
  // after the quote that ended it.
  const NumberOrKeyword count = args.numberOr(args.quoted(), kClearIntervals);
  if (args.failed()) return reject(list);
  NoteItem *note = findNoteByNumber(list, number, ctx.error);
  if (note == nullptr) return accept(list);  // unlike SETSTATE, and nothing changes

  if (count.isKeyword) {
    if (note->intervals != nullptr) KyUtListClear(note->intervals, ctx.error);  // list stays
    return accept(list);
  }
  if (!count.number || *count.number < 1) return reject(list);  // none beyond 32 bits either
  // A failed pass keeps the intervals added before it.
  if (!appendIntervalPairs(args, *note, *count.number, ctx.msg->timeUnits->dateFormat, ctx.error)) {
    return reject(list);
  }
  return accept(list);
}

}  // namespace kygx
