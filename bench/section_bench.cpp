// KyGxNoteSave and KyGxNoteLoad of whole note sections of 1 000 to 1 000 000
// notes. The save is compared with its limit, one fwrite of the prebuilt
// bytes, and with two references: each block assembled from plain records
// with std::to_chars, and one fprintf per line. The load is compared with
// its fair floor (load_floor.h) and with bounded "%79s" scanning of the
// same file, a reference that converts no number and builds nothing. The
// sizes give the cost per note as the section grows.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_rows.h"
#include "bench_scratch_file.h"
#include "kygfxutil.h"
#include "load_floor.h"
#include "note_fixture.h"
#include "section_data.h"

namespace kygx::bench {
namespace {

// Reports bytes per second over the section's size, and the section's size.
void report(benchmark::State &state, std::size_t bytes, std::size_t notes) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
  state.counters["notes"] = static_cast<double>(notes);
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The text of the section that the load benchmarks read: the note blocks
// and the host's closing line.
bool writeLoadFile(const std::vector<PlainNote> &notes, const ScratchFile &file) {
  if (file.get() == nullptr) return false;
  writePlainSection(notes, file.get());
  std::fputs(kSectionEndLine, file.get());
  return std::fflush(file.get()) == 0;
}

// Scans the file from its start to its end (scanTokens); returns the number
// of tokens.
std::size_t countTokens(const ScratchFile &file) {
  file.rewind();
  return scanTokens(file.get());
}

// The bytes that a save of `notes` must write, or empty when no file could
// be made.
std::string savedBytes(const std::vector<PlainNote> &notes) {
  ScratchFile file;
  if (file.get() == nullptr) return {};
  writePlainSection(notes, file.get());
  return file.contents();
}

// The heap in use, in bytes.
std::size_t heapInUse() {
  return mallinfo2().uordblks;
}

void saveEntry(benchmark::State &state) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  OwnedNoteList list;
  ScratchFile file;
  if (list.get() == nullptr || !buildNoteList(notes, list.get()) || file.get() == nullptr) {
    state.SkipWithError("the note list or the files could not be made");
    return;
  }
  const std::string want = savedBytes(notes);
  int32_t error = 0;
  KyGxNoteSave(list.get(), file.get(), &error);
  if (want.empty() || file.contents() != want) {
    state.SkipWithError("KyGxNoteSave wrote other bytes than the plain records give");
    return;
  }
  for (auto _ : state) {
    measured([&] {
      file.rewind();
      KyGxNoteSave(list.get(), file.get(), &error);
      std::fflush(file.get());
    });
  }
  report(state, want.size(), notes.size());
}

// Writes the section's bytes with `write` (file, notes, the bytes a save
// writes) in every iteration, each time from the start of the file.
template <typename Write>
void writeRow(benchmark::State &state, Write write) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  const std::string bytes = savedBytes(notes);
  ScratchFile file;
  if (bytes.empty() || file.get() == nullptr) {
    state.SkipWithError("the file could not be made");
    return;
  }
  write(file.get(), notes, bytes);
  if (file.contents() != bytes) {
    state.SkipWithError("the row wrote other bytes than a save writes");
    return;
  }
  for (auto _ : state) {
    measured([&] {
      file.rewind();
      write(file.get(), notes, bytes);
      std::fflush(file.get());
    });
  }
  report(state, bytes.size(), notes.size());
}

// The limit: the section's bytes, built beforehand, handed to one fwrite.
void saveFwriteLimit(benchmark::State &state) {
  writeRow(state, [](std::FILE *file, const std::vector<PlainNote> &, const std::string &bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
  });
}

// Each block assembled from plain records with std::to_chars, one fwrite
// per block: a reference.
void saveToCharsBlocks(benchmark::State &state) {
  writeRow(state, [](std::FILE *file, const std::vector<PlainNote> &notes, const std::string &) {
    writePlainSection(notes, file);
  });
}

// One fprintf per line with the section's format strings, whose bytes are
// also the check of savedBytes.
void saveFprintfLines(benchmark::State &state) {
  writeRow(state, [](std::FILE *file, const std::vector<PlainNote> &notes, const std::string &) {
    printPlainSection(notes, file);
  });
}

// Reads the section into a fresh list with `load` in every iteration; the
// list of the previous one is destroyed with the timer stopped, as that is
// the host's work. One untimed load first checks the result (its saved bytes
// are the file's), and gives the first read of the file just written, which
// runs faster than every later one, outside the timing. The heap that a
// loaded list holds, per note, is reported as "heap_per_note".
template <typename Load>
void loadInto(benchmark::State &state, Load load) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  ScratchFile file;
  ScratchFile saved;
  OwnedNoteList list;
  if (!writeLoadFile(notes, file) || saved.get() == nullptr || list.get() == nullptr) {
    state.SkipWithError("the files or the note list could not be made");
    return;
  }
  const std::size_t bytes = file.contents().size();
  file.rewind();
  const std::size_t heapBefore = heapInUse();
  const bool read = load(file.get(), list.get());
  const std::size_t heapAfter = heapInUse();
  int32_t error = 0;
  KyGxNoteSave(list.get(), saved.get(), &error);
  if (!read || saved.contents() != savedBytes(notes)) {
    state.SkipWithError("the load did not read the whole section back");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    list.renew();
    file.rewind();
    state.ResumeTiming();
    measured([&] { benchmark::DoNotOptimize(load(file.get(), list.get())); });
  }
  report(state, bytes, notes.size());
  state.counters["heap_per_note"] =
      static_cast<double>(heapAfter - heapBefore) / static_cast<double>(notes.size());
}

void loadEntry(benchmark::State &state) {
  loadInto(state, [](std::FILE *file, NoteList list) {
    int32_t error = 0;
    return KyGxNoteLoad(file, list, &error) == 0;
  });
}

void loadFairFloor(benchmark::State &state) {
  loadInto(state, loadFloor);
}

void loadScanReference(benchmark::State &state) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  ScratchFile file;
  if (!writeLoadFile(notes, file)) {
    state.SkipWithError("the file could not be made");
    return;
  }
  const std::size_t bytes = file.contents().size();
  // One untimed pass, as the loads make: the first read of a file just
  // written runs faster than every later one.
  if (countTokens(file) == 0) {
    state.SkipWithError("the scan read no token");
    return;
  }
  for (auto _ : state) {
    measured([&] { benchmark::DoNotOptimize(countTokens(file)); });
  }
  report(state, bytes, notes.size());
}

const bool registered = [] {
  registerEntry("KyGxNoteSave", "notes", {1000, 10000, 100000, 1000000}, saveEntry,
                {{"fwrite limit", saveFwriteLimit},
                 {"to_chars blocks", saveToCharsBlocks},
                 {"fprintf lines", saveFprintfLines}},
                benchmark::kMicrosecond);
  registerEntry("KyGxNoteLoad", "notes", {1000, 10000, 100000, 1000000}, loadEntry,
                {{"fair floor", loadFairFloor}, {"%79s tokens", loadScanReference}},
                benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace kygx::bench
