// REGISTERNOTE: creates a note with a message, or replaces its message.
#include "host_memory.h"
#include "new_records.h"
#include "note_list.h"
#include "note_lookup.h"
#include "single_word_commands.h"
#include "token_cursor.h"

namespace kygx {

CommandOutcome registerNote(const CommandContext &ctx, NoteList list) {
  RmtMsg &msg = *ctx.msg;
  msg.ackStatus = MsgAck;
  TokenCursor cursor(msg.cmdArgs);
  cursor.skipSpaces();
  const char *numberText = cursor.quoted();  // everything before the first quote
  const char *message = cursor.quoted();
  int32_t number = 0;
  if (numberText == nullptr || message == nullptr ||
      leadingDigits(numberText, number) != DigitTest::kPasses) {
    msg.ackStatus = MsgNack;
    return {list, false};
  }

  NoteItem *note = nullptr;
  if (list == nullptr) {
    list = newNoteList(ctx.error);
    if (list == nullptr) {
      msg.ackStatus = MsgNack;
      return {list, false};
    }
  } else {
    note = findNoteByNumber(list, number, ctx.error);
  }
  // The copy comes first, so that a failure leaves no note without message
  // and no note that lost its old one. A list created above stays.
  char *copy = ownedCopy(message, ctx.error);
  if (copy == nullptr) {
    msg.ackStatus = MsgNack;
    return {list, false};
  }
  if (note == nullptr) {
    note = noteAddItem(ctx.object, list, 0, ctx.error);
    if (note == nullptr) {
      releaseAndForget(copy, ctx.error);
      msg.ackStatus = MsgNack;
      return {list, false};
    }
  }
  releaseAndForget(note->message, ctx.error);
  note->message = copy;
  note->noteNumber = number;
  return {list, false};
}

}  // namespace kygx
