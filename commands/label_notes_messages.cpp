// LABELNOTES ADD and MODIFY: a note's message.
#include "host_memory.h"
#include "label_notes_subcommands.h"
#include "note_list.h"
#include "note_lookup.h"

namespace kygx {
namespace {

// Reads the number field and the message field; false (MsgNack set) when
// either is absent or the number fails the leading-digit test.
bool readNumberAndMessage(LabelNotesContext &ctx, TokenCursor &cursor, int32_t &number,
                          const char *&message) {
  const char *numberText = cursor.quoted();  // spaces before the quote are allowed
  message = cursor.quoted();                 // without a closing quote: to the end
  if (numberText == nullptr || message == nullptr ||
      leadingDigits(numberText, number) != DigitTest::kPasses) {
    ctx.msg->ackStatus = MsgNack;
    return false;
  }
  return true;
}

}  // namespace

int32_t labelAdd(LabelNotesContext &ctx, TokenCursor &cursor) {
  int32_t number = 0;
  const char *message = nullptr;
  if (!readNumberAndMessage(ctx, cursor, number, message)) return 0;
  if (findNoteByNumber(ctx.list, number, ctx.error) != nullptr) {
    ctx.msg->ackStatus = MsgNack;  // numbers in use are refused
    return 0;
  }
  // The copy first: a failure then leaves no note without its message.
  char *copy = ownedCopy(message, ctx.error);
  NoteItem *note = copy != nullptr ? noteAddItem(ctx.object, ctx.list, 0, ctx.error) : nullptr;
  if (note == nullptr) {
    releaseAndForget(copy, ctx.error);
    ctx.msg->ackStatus = MsgNack;
    return 0;
  }
  note->message = copy;
  note->noteNumber = number;  // replaces the provisional number
  return 0;
}

int32_t labelModify(LabelNotesContext &ctx, TokenCursor &cursor) {
  int32_t number = 0;
  const char *message = nullptr;
  if (!readNumberAndMessage(ctx, cursor, number, message)) return 0;
  NoteItem *note = findNoteByNumber(ctx.list, number, ctx.error);
  char *copy = note != nullptr ? ownedCopy(message, ctx.error) : nullptr;
  if (copy == nullptr) {  // no note n, or no memory: the note keeps its message
    ctx.msg->ackStatus = MsgNack;
    return 0;
  }
  releaseAndForget(note->message, ctx.error);
  note->message = copy;
  return 0;
}

}  // namespace kygx
