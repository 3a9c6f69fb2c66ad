// SETALLNOTES, SETNOTELABEL and SETNOTE: a note's status or label flag.
#include "note_keywords.h"
#include "note_lookup.h"
#include "single_word_commands.h"
#include "token_cursor.h"

namespace kygx {

CommandOutcome setAllNotes(const CommandContext &ctx, NoteList list) {
  RmtMsg &msg = *ctx.msg;
  msg.ackStatus = MsgNack;
  if (list == nullptr) return {list, false};
  TokenCursor cursor(msg.cmdArgs);
  char *keyword = cursor.word(kDelimitSpaceNewline);
  if (keyword == nullptr) return {list, false};
  const int match = keywordMatch(keyword, kStatusKeywords);
  if (match == kNoKeyword) return {list, false};

  msg.ackStatus = MsgAck;
  KyUtListRewind(list, ctx.error);
  // The walk reports to the host's own error word.
  while (auto *note = static_cast<NoteItem *>(KyUtListNext(list, ctx.callerError))) {
    note->status = kStatusValues[match];
  }
  return {list, true};
}

CommandOutcome setNoteLabel(const CommandContext &ctx, NoteList list) {
  RmtMsg &msg = *ctx.msg;
  const CommandOutcome rejected{list, false};
  msg.ackStatus = MsgNack;
  TokenCursor cursor(msg.cmdArgs);
  const char *numberText = cursor.word(kDelimitSpace);
  char *keyword = cursor.rest();  // begins right after the one space that ended the number
  if (list == nullptr || numberText == nullptr || keyword == nullptr) return rejected;
  int32_t number = 0;  // no leading-digit test: a text without digits is note 0
  if (!plainDecimalToInt(numberText, number)) return rejected;
  const int match = keywordMatch(keyword, kLabelKeywords);
  if (match == kNoKeyword) return rejected;
  NoteItem *note = findNoteByNumber(list, number, ctx.error);
  if (note == nullptr) return rejected;

  note->suppressLabel = kLabelValues[match];
  msg.ackStatus = MsgAck;
  return {list, true};
}

CommandOutcome setNote(const CommandContext &ctx, NoteList list) {
  RmtMsg &msg = *ctx.msg;
  const CommandOutcome rejected{list, false};
  msg.ackStatus = MsgNack;
  TokenCursor cursor(msg.cmdArgs);
  cursor.skipSpaces();
  const char *numberText = cursor.word(kDelimitSpace);
  char *keyword = cursor.word(kDelimitSpaceNewline);
  int32_t number = 0;
  if (numberText == nullptr || keyword == nullptr ||
      leadingDigits(numberText, number) != DigitTest::kPasses) {
    return rejected;
  }
  // Without a note list the command is accepted once its two tokens have
  // passed; the keyword is then not examined and nothing changes.
  if (list == nullptr) {
    msg.ackStatus = MsgAck;
    return {list, false};
  }
  const int match = keywordMatch(keyword, kStatusKeywords);
  if (match == kNoKeyword) return rejected;
  NoteItem *note = findNoteByNumber(list, number, ctx.error);
  if (note == nullptr) return rejected;

  note->status = kStatusValues[match];
  msg.ackStatus = MsgAck;
  return {list, true};
}

}  // namespace kygx
