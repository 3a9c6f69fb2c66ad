// What the note section reader tells an observer: each place where it does
// not take the text as written (it skips, drops, cuts or replaces text), and
// the notes it opens and adds, so that a tool can say where and why.
//
// The reader calls its observer only when it has one: without one (every
// export) the only cost is a null test at those places, most of which the
// writer's own text never reaches.
#ifndef KYGX_PERSIST_SECTION_OBSERVER_H
#define KYGX_PERSIST_SECTION_OBSERVER_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "note_item.h"

namespace kygx {

enum class ReadEvent {
  kCommentSkipped,      // a "#" word where a keyword belongs: the rest of its line skipped
  kWordSkipped,         // `word`, where a keyword belongs, is none: skipped
  kPairSkipped,         // BEGIN or END (`keyword`) with a `word` that opens or closes nothing
  kValueIgnored,        // STATUS or SUPPRESSLABEL (`keyword`) with a `word` it does not know
  kOutsideNote,         // `keyword` (and `word`, for BEGIN INTERVALS and END NOTE) without
                        // an open note: what follows it read and dropped
  kWordCut,             // a word longer than a buffer, told at each character dropped
                        // (offsetOf just past it): `word` is what is kept
  kMessageStart,        // MESSAGE: the host's read of the rest of the line begins here
  kMessageRead,         // the MESSAGE line of an open note read: `word` is the message
  kNumberUnread,        // NOTENUMBER without a number that fits 32 bits: nothing changes
  kStartPartial,        // an interval's start `word` is no whole number: `value` was taken
  kStopUnread,          // no stop time could be scanned: the stop is the start, `value`
  kIntervalEndIgnored,  // END with `word` other than INTERVALS inside an interval block
  kNoteOpened,          // BEGIN NOTE: a note is open from here
  kNoteAdded,           // END NOTE: `note` is about to be added to the list
  kNoteDiscarded,       // the open `note` (null when its record could not be made) is
                        // dropped: `count` is a Discard value
  kSectionEnd,          // END LBLNOTES: the section ends here
  kFileEnd,             // the file ended before END LBLNOTES
};

// Why an open note was discarded (kNoteDiscarded's `count`).
enum Discard : std::size_t {
  kDiscardReopened = 0,    // BEGIN NOTE opened another
  kDiscardSectionEnd = 1,  // the section ended
  kDiscardFileEnd = 2,     // the file ended (inside an interval block: `word` is "INTERVALS")
};

// One report. Only the fields its event names are set; the others are null
// or zero. Texts and the note belong to the reader and last only for the call.
struct ReadReport {
  ReadEvent event = ReadEvent::kWordSkipped;
  std::FILE *file = nullptr;      // the reader's file, for offsetOf; not to be read or moved
  int heldBack = 0;               // characters the reader has read ahead of its place
  const char *keyword = nullptr;  // upper-cased, as the reader matched it
  const char *word = nullptr;
  const NoteItem *note = nullptr;
  std::size_t count = 0;
  double value = 0;
};

// The file offset just past the text the report concerns: where the
// reader's next read begins. (The reader itself never asks a file where it
// is, so that the plug-in imports nothing for this.)
inline int64_t offsetOf(const ReadReport &report) {
  return report.file == nullptr ? 0 : std::ftell(report.file) - report.heldBack;
}

// The observer's one call; it must not read or move the reader's file.
class SectionObserver {
 public:
  virtual void onRead(const ReadReport &report) = 0;

 protected:
  ~SectionObserver() = default;
};

}  // namespace kygx

#endif  // KYGX_PERSIST_SECTION_OBSERVER_H
