// The note sections of the save and load benchmarks: the same notes as
// plain records, as a note list, and as the text both write.
#ifndef KYGX_BENCH_SECTION_DATA_H
#define KYGX_BENCH_SECTION_DATA_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kygfxutil_host.h"

namespace kygx::bench {

// Intervals of every note in a benchmark section.
inline constexpr std::size_t kSectionIntervals = 3;

// One note as plain data, the least a writer needs to hold.
struct PlainNote {
  int32_t number = 0;
  int32_t status = NoteStatusInterval;
  int32_t suppressLabel = 0;
  std::string message;
  std::array<IntervalItem, kSectionIntervals> intervals{};
};

// Returns `count` notes numbered from 1, with statuses and label flags that
// vary from note to note, a 40-character message and three intervals each,
// whose times repeat every 1 000 notes.
std::vector<PlainNote> makeSection(std::size_t count);

// Adds the notes to `list` through KyGxNoteAddItem and the host's services;
// false when the host cannot allocate one of them.
bool buildNoteList(const std::vector<PlainNote> &notes, NoteList list);

// Writes the notes' blocks with stdio, byte for byte as a saved section reads:
// each block assembled in memory, numbers converted with std::to_chars, then
// handed to the file with one fwrite. The least work these bytes need.
void writePlainSection(const std::vector<PlainNote> &notes, std::FILE *file);

// The same bytes through one fprintf per line with the section's format
// strings: the plain way, a check of the bytes above.
void printPlainSection(const std::vector<PlainNote> &notes, std::FILE *file);

// Reads the file from its position to its end token by token, as bounded
// fscanf("%79s") scanning reads them: the load benchmarks' reference, which
// converts no number and builds nothing. Returns the number of tokens.
std::size_t scanTokens(std::FILE *file);

// The line the host writes after the note blocks to close the section.
inline constexpr const char *kSectionEndLine = "END LBLNOTES\n";

}  // namespace kygx::bench

#endif  // KYGX_BENCH_SECTION_DATA_H
