// The note lists and texts the sweeps start from, built with failures off.
#ifndef KYGX_TESTS_SWEEP_SWEEP_LISTS_H
#define KYGX_TESTS_SWEEP_SWEEP_LISTS_H

#include "note_item.h"

namespace kygx::test {

// Three notes that hold what a note can: #7 shown by its two intervals with
// the label suppressed, #8 always on without intervals, #9 off, without a
// message and with an empty interval list. Null when it cannot be built.
NoteList richList();

// richList() as dumpNotes renders it.
inline constexpr char kRichDump[] =
    "#7 s=0 l=1 m=\"Ground contact\" i=[12.5..250,600..720.25]\n"
    "#8 s=1 l=0 m=\"Signal lost\" i=null\n"
    "#9 s=2 l=0 m=null i=[]\n";

// An animation time at which #7 and #8 of richList() show.
inline constexpr double kRichShowTime = 100.0;

}  // namespace kygx::test

#endif  // KYGX_TESTS_SWEEP_SWEEP_LISTS_H
