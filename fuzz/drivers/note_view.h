// A note list copied into plain values, rendered exactly, and the model of
// what a save followed by a load gives back, for the fuzz drivers' checks.
#ifndef KYGX_FUZZ_DRIVERS_NOTE_VIEW_H
#define KYGX_FUZZ_DRIVERS_NOTE_VIEW_H

#include <cstdint>
#include <string>
#include <vector>

#include "note_item.h"

namespace kygx::fuzz {

struct IntervalView {
  double start = 0;
  double stop = 0;
  int32_t mode = 0;
  int32_t extra = 0;
};

struct NoteView {
  int32_t number = 0;
  int32_t status = 0;
  int32_t suppressLabel = 0;
  bool hasMessage = false;
  std::string message;
  bool hasIntervals = false;
  std::vector<IntervalView> intervals;
};

// The notes of `list` in list order, with a flag for a null list. Walks the
// list's cursor and each interval list's.
struct ListView {
  bool isNull = true;
  std::vector<NoteView> notes;
};
ListView viewNotes(NoteList list);

// One line per note; times in hexadecimal floating point so that two
// renderings are equal exactly when the values are; control characters and
// bytes with the high bit set escaped. "null" for a null list.
std::string render(const ListView &view);

// Characters a message line keeps when the section is read back.
inline constexpr std::size_t kReadBackLimit = 79;

// What reading back the section that KyGxNoteSave writes for `view` gives:
// times rounded through their six-decimal text, statuses outside 0 to 2 as 0, label flags as
// 0 or 1, line ends and 0x1A in messages as spaces, a message without its leading
// blanks and cut to kReadBackLimit characters, no message as the empty one,
// an empty interval list as none. A null list reads back as an empty one.
ListView afterRoundTrip(const ListView &view);

// Whether the section saved from afterRoundTrip(view) has the same bytes as
// the one saved from `view`: false when a message is cut or loses leading
// blanks on the way back.
bool savesStably(const ListView &view);

}  // namespace kygx::fuzz

#endif  // KYGX_FUZZ_DRIVERS_NOTE_VIEW_H
