// REMOVENOTE and REMOVEALLNOTES.
#include "note_lookup.h"
#include "single_word_commands.h"
#include "token_cursor.h"

namespace kygx {

CommandOutcome removeNote(const CommandContext &ctx, NoteList list) {
  RmtMsg &msg = *ctx.msg;
  msg.ackStatus = MsgNack;
  TokenCursor cursor(msg.cmdArgs);
  cursor.skipSpaces();
  const char *numberText = cursor.word(kDelimitSpace);
  int32_t number = 0;
  if (numberText == nullptr || leadingDigits(numberText, number) != DigitTest::kPasses) {
    return {list, false};
  }
  msg.ackStatus = MsgAck;
  if (list == nullptr) return {list, false};
  removeNoteByNumber(list, number, ctx.error);
  // Accepted either way; only a removal the list reports clean redraws.
  return {list, *ctx.error == 0};
}

CommandOutcome removeAllNotes(const CommandContext &ctx, NoteList list) {
  ctx.msg->ackStatus = MsgAck;
  if (list == nullptr) return {list, false};
  KyUtListClear(list, ctx.error);  // the list itself stays
  return {list, true};
}

}  // namespace kygx
