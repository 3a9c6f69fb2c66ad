#include "note_display.h"

#include <cstring>

#include "host_memory.h"

namespace kygx {
namespace {

// 1 when the latest noteRetrieve showed a note with suppressLabel set: the
// library's only state between calls.
int32_t lastSuppressLabel = 0;

// Characters the display text holds before its terminator.
constexpr std::size_t kNoteTextMaxLength = KYGX_NOTE_TEXT_CAPACITY - 1;
static_assert(KYGX_NOTE_TEXT_CAPACITY >= 2, "room for the leading space and the terminator");

// Appends `piece` to the terminated `text` of `*length` characters, cut where
// the text reaches kNoteTextMaxLength; reads no further than it copies.
void appendCut(char *text, std::size_t *length, const char *piece) {
  const std::size_t at = *length;
  const std::size_t take = strnlen(piece, kNoteTextMaxLength - at);  // reads at most what fits
  std::memcpy(text + at, piece, take);
  text[at + take] = '\0';
  *length = at + take;
}

// Whether `note` shows at `time`; `error` goes to the interval test.
bool isShown(const NoteItem &note, double time, int32_t *error) {
  if (note.message == nullptr) return false;  // tested first, whatever the status
  if (note.status == NoteStatusOn) return true;
  if (note.status == NoteStatusInterval) {
    return note.intervals != nullptr && KyUtTimeInIntervals(time, note.intervals, error) != 0;
  }
  return false;  // Off, or a value outside the status set
}

}  // namespace

char *noteRetrieve(NoteList noteList, int32_t *error) {
  lastSuppressLabel = 0;
  if (noteList == nullptr) return nullptr;
  const double time = KyUtAnimState()->currentTime;

  int32_t local = 0;
  char *text = KyUtMemAllocText(1, KYGX_NOTE_TEXT_CAPACITY, &local);
  if (text == nullptr) return nullptr;
  text[0] = ' ';  // every text starts with a space
  text[1] = '\0';
  std::size_t length = 1;

  KyUtListRewind(noteList, &local);
  while (auto *note = static_cast<NoteItem *>(KyUtListNext(noteList, error))) {
    if (!isShown(*note, time, error)) continue;
    if (note->suppressLabel != 0) lastSuppressLabel = 1;
    if (length < kNoteTextMaxLength) text[length++] = '\n';  // terminated by the next append
    appendCut(text, &length, note->message);
  }

  if (length >= 2) return text;    // a note showed, if only with an empty message
  releaseAndForget(text, &local);  // still the lone space: nothing to show
  return nullptr;
}

int32_t noteSuppressLabel() {
  return lastSuppressLabel;
}

int32_t noteInquireDraw(NoteList noteList, int32_t *error) {
  if (noteList == nullptr) return 0;
  int32_t local = 0;
  KyUtListRewind(noteList, &local);
  while (auto *note = static_cast<NoteItem *>(KyUtListNext(noteList, error))) {
    if (note->status == NoteStatusInterval) return 1;
  }
  return 0;
}

void noteUpdateEpoch(NoteList noteList, int32_t epochChange, int32_t *error) {
  *error = 0;
  int32_t local = 0;
  if (noteList == nullptr) return;
  KyUtListRewind(noteList, &local);
  while (auto *note = static_cast<NoteItem *>(KyUtListNext(noteList, error))) {
    if (note->intervals != nullptr) {
      KyUtListApply(note->intervals, KyUtIntervalShiftEpoch, epochChange, &local);
    }
  }
  *error = local;
}

}  // namespace kygx
