// The starting notes most command tables use, and their dump lines.
#ifndef KYGX_TESTS_COMMANDS_SEED_NOTES_H
#define KYGX_TESTS_COMMANDS_SEED_NOTES_H

#include <string>

#include "command_harness.h"

namespace kygx::test {

// Three notes: #1 plain, #2 on with its label suppressed and one interval,
// #3 off.
inline const Seed kThree = std::vector<NoteDescription>{
    {.number = 1, .message = "One"},
    {.number = 2,
     .status = NoteStatusOn,
     .suppressLabel = 1,
     .message = "Two",
     .intervals = {{1, 2}}},
    {.number = 3, .status = NoteStatusOff, .message = "Three"},
};
inline const std::string kOne = "#1 s=0 l=0 m=\"One\" i=null\n";
inline const std::string kTwo = "#2 s=1 l=1 m=\"Two\" i=[1..2]\n";
inline const std::string kThreeLine = "#3 s=2 l=0 m=\"Three\" i=null\n";
inline const std::string kThreeDump = kOne + kTwo + kThreeLine;

// Note 1 with an interval list that holds no interval (as CLEAR leaves it).
inline const Seed kEmptyIntervalsOne =
    std::vector<NoteDescription>{{.number = 1, .message = "One", .intervalList = true}};

// An object with a note list but no notes.
inline const Seed kEmpty = std::vector<NoteDescription>{};

}  // namespace kygx::test

#endif  // KYGX_TESTS_COMMANDS_SEED_NOTES_H
