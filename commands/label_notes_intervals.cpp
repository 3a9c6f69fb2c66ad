// LABELNOTES INTERVALS: appends time intervals to a note, or CLEARs them.
#include "interval_pairs.h"
#include "label_notes_subcommands.h"
#include "note_lookup.h"

namespace kygx {
namespace {

// Count field of the clear form, by exact keyword match.
constexpr char kClearIntervals[] = "CLEAR";

}  // namespace

int32_t labelIntervals(LabelNotesContext &ctx, TokenCursor &cursor) {
  RmtMsg &msg = *ctx.msg;
  const char *numberText = cursor.word(kDelimitSpace);  // a newline does not end it
  int32_t number = 0;
  if (numberText == nullptr || cursor.rest() == nullptr ||
      leadingDigits(numberText, number) != DigitTest::kPasses) {
    msg.ackStatus = MsgNack;
    return 0;
  }
  cursor.skipSpaces();
  char *countField = cursor.quoted();  // up to the first quote, or the whole rest
  // The pair text is the rest after the quote that ended the count field.
  int32_t count = 0;
  bool clearForm = false;
  if (countField == nullptr) {
    msg.ackStatus = MsgNack;
    return 0;
  }
  switch (leadingDigits(countField, count)) {
    case DigitTest::kPasses:
      break;
    case DigitTest::kOverflows:
      msg.ackStatus = MsgNack;
      return 0;
    case DigitTest::kFails:
      clearForm = exactKeyword(countField, kClearIntervals);  // "CLEAR " is refused
      if (!clearForm) {
        msg.ackStatus = MsgNack;
        return 0;
      }
      break;
  }
  NoteItem *note = findNoteByNumber(ctx.list, number, ctx.error);
  if (note == nullptr) return 0;  // accepted (unlike SETSTATE), and nothing changes

  if (clearForm) {
    if (note->intervals != nullptr) KyUtListClear(note->intervals, ctx.error);  // list stays
    return 0;
  }
  if (count < 1) {
    msg.ackStatus = MsgNack;
    return 0;
  }
  if (!appendIntervalPairs(cursor, *note, count, ctx.timeUnits->dateFormat, ctx.error)) {
    msg.ackStatus = MsgNack;  // the intervals added before stay
  }
  return 0;
}

}  // namespace kygx
