// The save-and-read-back check that both fuzz drivers end with.
#ifndef KYGX_FUZZ_DRIVERS_ROUND_TRIP_H
#define KYGX_FUZZ_DRIVERS_ROUND_TRIP_H

#include "findings.h"
#include "note_item.h"

namespace kygx::fuzz {

// Saves `list` and reads the section back with KyGxNoteLoad, followed by the
// host's END LBLNOTES line: the result is 0, the file just after LBLNOTES,
// the notes those of afterRoundTrip. Saves what was read and reads that with
// KyGxNoteOldLoad, with the same checks. Where savesStably holds for what was
// saved, the next save gives the same bytes. Allocation failures must be
// off; frees the lists it made.
void checkRoundTrip(NoteList list, Findings &findings);

}  // namespace kygx::fuzz

#endif  // KYGX_FUZZ_DRIVERS_ROUND_TRIP_H
