// LABELNOTES DELETE, SETSTATE and LABELSTATE: one note, or ALL of them.
#include <cstddef>
#include <span>

#include "note_commands.h"
#include "note_keywords.h"
#include "note_lookup.h"

namespace kygx {
namespace {

// Designator of every note, in place of a number.
constexpr char kAllNotes[] = "ALL";

// The state words a sub-command accepts, the values they store and the note
// member they are stored in.
struct StateField {
  std::span<const char *const> keywords;
  std::span<const int32_t> values;
  int32_t NoteItem::*member;
};

constexpr StateField kStatusField{kStatusKeywords, kStatusValues, &NoteItem::status};
constexpr StateField kLabelField{kLabelKeywords, kLabelValues, &NoteItem::suppressLabel};

CommandOutcome setField(const CommandContext &ctx, NoteList list, ArgumentReader &args,
                        const StateField &field) {
  char *designator = args.word(kDelimitSpaceNewline);
  char *stateWord = args.require(args.word(kDelimitSpaceNewline));  // anything after is ignored
  const NumberOrKeyword target = args.numberOr(designator, kAllNotes);
  if (args.failed()) return reject(list);
  NoteItem *note = target.isKeyword ? nullptr : findNoteByNumber(list, target.number, ctx.error);
  const int match = args.keyword(stateWord, field.keywords);
  if (args.failed()) return reject(list);
  const int32_t value = field.values[static_cast<std::size_t>(match)];

  if (!target.isKeyword) {
    if (note == nullptr) return reject(list);
    note->*field.member = value;
    return acceptAndRedraw(list);
  }
  KyUtListRewind(list, ctx.error);
  while (auto *each = static_cast<NoteItem *>(KyUtListNext(list, ctx.error))) {
    each->*field.member = value;
  }
  return acceptAndRedraw(list);  // an empty list too
}

}  // namespace

CommandOutcome labelDelete(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  // Anything after the designator is ignored.
  const NumberOrKeyword target = args.numberOr(args.word(kDelimitSpaceNewline), kAllNotes);
  if (args.failed()) return reject(list);
  if (target.isKeyword) {
    KyUtListClear(list, ctx.error);
  } else if (target.number) {
    removeNoteByNumber(list, *target.number, ctx.error);
  } else {
    return accept(list);  // beyond 32 bits: no note to remove, as for a missing one
  }
  // A removal the list reports as failed (such as of a missing note) is
  // still accepted, but does not redraw.
  return *ctx.error == 0 ? acceptAndRedraw(list) : accept(list);
}

CommandOutcome labelSetState(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  return setField(ctx, list, args, kStatusField);
}

CommandOutcome labelLabelState(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  return setField(ctx, list, args, kLabelField);
}

}  // namespace kygx
