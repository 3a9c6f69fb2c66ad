/*
 * Describes the notes as data for makeNoteList to build; kRichDump must change with them.
 */
#include "sweep_lists.h"

#include "note_description.h"

namespace kygx::test {

// Without intervalList, #9 would dump i=null like #8, not i=[].
NoteList richList() {
  return makeNoteList({
      {.number = 7,
       .status = NoteStatusInterval,
       .suppressLabel = 1,
       .message = "Ground contact",
       .intervals = {{12.5, 250}, {600, 720.25}}},
      {.number = 8, .status = NoteStatusOn, .message = "Signal lost"},
      {.number = 9, .status = NoteStatusOff, .intervalList = true},
  });
}

}  // namespace kygx::test
