// SETALLNOTES, SETNOTELABEL and SETNOTE: a note's status or label flag.
#include "note_commands.h"
#include "note_keywords.h"
#include "note_lookup.h"

namespace kygx {

CommandOutcome setAllNotes(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  if (list == nullptr) return reject(list);
  const int match = args.keyword(args.word(kDelimitSpaceNewline), kStatusKeywords);
  if (args.failed()) return reject(list);

  KyUtListRewind(list, ctx.error);
  // The walk reports to the host's own error word.
  while (auto *note = static_cast<NoteItem *>(KyUtListNext(list, ctx.callerError))) {
    note->status = kStatusValues[match];
  }
  return acceptAndRedraw(list);
}

CommandOutcome setNoteLabel(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  const char *numberText = args.word(kDelimitSpace);
  char *keyword = args.rest();  // begins right after the one space that ended the number
  if (list == nullptr) return reject(list);
  const FieldNumber number = args.decimal(numberText);  // a text without digits is note 0
  const int match = args.keyword(keyword, kLabelKeywords);
  if (args.failed()) return reject(list);
  NoteItem *note = findNoteByNumber(list, number, ctx.error);
  if (note == nullptr) return reject(list);

  note->suppressLabel = kLabelValues[match];
  return acceptAndRedraw(list);
}

CommandOutcome setNote(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  args.skipSpaces();
  const char *numberText = args.word(kDelimitSpace);
  char *keyword = args.require(args.word(kDelimitSpaceNewline));
  const FieldNumber number = args.number(numberText);
  if (args.failed()) return reject(list);
  // Without a note list the command is accepted once its two tokens have
  // passed; the keyword is then not examined and nothing changes.
  if (list == nullptr) return accept(list);
  const int match = args.keyword(keyword, kStatusKeywords);
  if (args.failed()) return reject(list);
  NoteItem *note = findNoteByNumber(list, number, ctx.error);
  if (note == nullptr) return reject(list);

  note->status = kStatusValues[match];
  return acceptAndRedraw(list);
}

}  // namespace kygx
