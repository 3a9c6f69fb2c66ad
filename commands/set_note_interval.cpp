// SETNOTEINTERVAL: gives a note time intervals, creating it when needed.
#include "interval_pairs.h"
#include "note_list.h"
#include "note_lookup.h"
#include "single_word_commands.h"
#include "token_cursor.h"

namespace kygx {

CommandOutcome setNoteInterval(const CommandContext &ctx, NoteList list) {
  RmtMsg &msg = *ctx.msg;
  const CommandOutcome rejected{list, false};
  msg.ackStatus = MsgAck;
  TokenCursor cursor(msg.cmdArgs);
  cursor.skipSpaces();
  const char *numberText = cursor.word(kDelimitSpace);
  int32_t number = 0;
  if (numberText == nullptr || leadingDigits(numberText, number) != DigitTest::kPasses ||
      cursor.rest() == nullptr) {
    msg.ackStatus = MsgNack;
    return rejected;
  }
  cursor.skipSpaces();
  const char *countText = cursor.quoted();  // the count and whatever precedes the first quote
  int32_t count = 0;
  if (countText == nullptr || leadingDigits(countText, count) != DigitTest::kPasses) {
    msg.ackStatus = MsgNack;
    return rejected;
  }
  // The pair text is the rest after the quote that ended the count text.

  NoteItem *note = nullptr;
  if (list == nullptr) {
    list = noteInit();
    if (list == nullptr) {
      msg.ackStatus = MsgNack;
      return rejected;
    }
  } else {
    note = findNoteByNumber(list, number, ctx.error);
  }
  if (count < 1) return {list, false};  // accepted; a list created above stays

  if (note == nullptr) {
    note = noteAddItem(ctx.object, list, 0, ctx.error);
    if (note == nullptr) {
      msg.ackStatus = MsgNack;
      return {list, false};
    }
    note->noteNumber = number;
  }
  // A failed pass keeps the note and the intervals added before it.
  if (!appendIntervalPairs(cursor, *note, count, msg.timeUnits->dateFormat, ctx.error)) {
    msg.ackStatus = MsgNack;
  }
  return {list, false};
}

}  // namespace kygx
