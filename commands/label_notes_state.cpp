// LABELNOTES DELETE, SETSTATE and LABELSTATE: one note, or ALL of them.
#include <cstddef>
#include <span>

#include "label_notes_subcommands.h"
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

// What a designator names.
enum class Designates { kNumber, kAll, kNothing };

// Reads the designator: a note number (into `number`), ALL, or neither. A
// number beyond the 32-bit range names nothing.
Designates designate(char *designator, int32_t &number) {
  switch (leadingDigits(designator, number)) {
    case DigitTest::kPasses:
      return Designates::kNumber;
    case DigitTest::kOverflows:
      return Designates::kNothing;
    case DigitTest::kFails:
      break;
  }
  return exactKeyword(designator, kAllNotes) ? Designates::kAll : Designates::kNothing;
}

int32_t reject(LabelNotesContext &ctx) {
  ctx.msg->ackStatus = MsgNack;
  return 0;
}

int32_t setField(LabelNotesContext &ctx, TokenCursor &cursor, const StateField &field) {
  char *designator = cursor.word(kDelimitSpaceNewline);
  char *stateWord = cursor.word(kDelimitSpaceNewline);  // anything after it is ignored
  if (designator == nullptr || stateWord == nullptr) return reject(ctx);
  int32_t number = 0;
  const Designates target = designate(designator, number);
  if (target == Designates::kNothing) return reject(ctx);
  NoteItem *note =
      target == Designates::kNumber ? findNoteByNumber(ctx.list, number, ctx.error) : nullptr;
  const int match = keywordMatch(stateWord, field.keywords);
  if (match == kNoKeyword) return reject(ctx);
  const int32_t value = field.values[static_cast<std::size_t>(match)];

  if (target == Designates::kNumber) {
    if (note == nullptr) return reject(ctx);
    note->*field.member = value;
    return 1;
  }
  KyUtListRewind(ctx.list, ctx.error);
  while (auto *each = static_cast<NoteItem *>(KyUtListNext(ctx.list, ctx.error))) {
    each->*field.member = value;
  }
  return 1;  // an empty list too
}

}  // namespace

int32_t labelDelete(LabelNotesContext &ctx, TokenCursor &cursor) {
  char *designator = cursor.word(kDelimitSpaceNewline);  // anything after it is ignored
  if (designator == nullptr) return reject(ctx);
  int32_t number = 0;
  switch (designate(designator, number)) {
    case Designates::kNumber:
      removeNoteByNumber(ctx.list, number, ctx.error);
      break;
    case Designates::kAll:
      KyUtListClear(ctx.list, ctx.error);
      break;
    case Designates::kNothing:
      return reject(ctx);
  }
  // A removal the list reports as failed (such as of a missing note) is
  // still accepted, but does not redraw.
  return *ctx.error == 0 ? 1 : 0;
}

int32_t labelSetState(LabelNotesContext &ctx, TokenCursor &cursor) {
  return setField(ctx, cursor, kStatusField);
}

int32_t labelLabelState(LabelNotesContext &ctx, TokenCursor &cursor) {
  return setField(ctx, cursor, kLabelField);
}

}  // namespace kygx
