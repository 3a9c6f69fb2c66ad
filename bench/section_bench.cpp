// KyGxNoteSave and KyGxNoteLoad of whole note sections, each beside its
// floor: the same bytes written with stdio from plain records (each block
// assembled in memory and written at once), and the same file read token by
// token with bounded "%79s" scanning. Sizes 10 000 and 100 000 also give the
// cost per note as the section grows.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_pairs.h"
#include "kygfxutil.h"
#include "note_fixture.h"
#include "scratch_file.h"
#include "section_data.h"

namespace kygx::bench {
namespace {

// Capacity of the baseline's token buffer: 79 characters plus the terminator.
constexpr std::size_t kTokenCapacity = 80;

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

// Reads the file from its start token by token, as "%79s" scanning reads
// them, to its end; returns the number of tokens.
std::size_t countTokens(const ScratchFile &file) {
  char token[kTokenCapacity];
  std::size_t tokens = 0;
  file.rewind();
  while (std::fscanf(file.get(), "%79s", token) == 1) ++tokens;
  return tokens;
}

void saveEntry(benchmark::State &state) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  OwnedNoteList list;
  ScratchFile expected;
  ScratchFile file;
  if (list.get() == nullptr || !buildNoteList(notes, list.get()) || expected.get() == nullptr ||
      file.get() == nullptr) {
    state.SkipWithError("the note list or the files could not be made");
    return;
  }
  writePlainSection(notes, expected.get());
  const std::string want = expected.contents();
  int32_t error = 0;
  KyGxNoteSave(list.get(), file.get(), &error);
  if (file.contents() != want) {
    state.SkipWithError("KyGxNoteSave wrote other bytes than the baseline");
    return;
  }
  for (auto _ : state) {
    file.rewind();
    KyGxNoteSave(list.get(), file.get(), &error);
    std::fflush(file.get());
  }
  report(state, want.size(), notes.size());
}

void saveBaseline(benchmark::State &state) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  ScratchFile file;
  if (file.get() == nullptr) {
    state.SkipWithError("the file could not be made");
    return;
  }
  ScratchFile printed;
  if (printed.get() == nullptr) {
    state.SkipWithError("the file could not be made");
    return;
  }
  writePlainSection(notes, file.get());
  printPlainSection(notes, printed.get());
  const std::string bytes = file.contents();
  if (printed.contents() != bytes) {
    state.SkipWithError("the baseline wrote other bytes than the format strings give");
    return;
  }
  for (auto _ : state) {
    file.rewind();
    writePlainSection(notes, file.get());
    std::fflush(file.get());
  }
  report(state, bytes.size(), notes.size());
}

void loadEntry(benchmark::State &state) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  ScratchFile file;
  OwnedNoteList list;
  if (!writeLoadFile(notes, file) || list.get() == nullptr) {
    state.SkipWithError("the file or the note list could not be made");
    return;
  }
  const std::size_t bytes = file.contents().size();
  int32_t error = 0;
  file.rewind();
  const int32_t result = KyGxNoteLoad(file.get(), list.get(), &error);
  if (result != 0 || static_cast<std::size_t>(KyUtListCount(list.get(), &error)) != notes.size()) {
    state.SkipWithError("KyGxNoteLoad did not read the whole section back");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();  // the host's work: a fresh list, the old one destroyed
    list.renew();
    state.ResumeTiming();
    file.rewind();
    benchmark::DoNotOptimize(KyGxNoteLoad(file.get(), list.get(), &error));
  }
  report(state, bytes, notes.size());
}

void loadBaseline(benchmark::State &state) {
  const auto notes = makeSection(static_cast<std::size_t>(state.range(0)));
  ScratchFile file;
  if (!writeLoadFile(notes, file)) {
    state.SkipWithError("the file could not be made");
    return;
  }
  const std::size_t bytes = file.contents().size();
  // One untimed pass, as the entry's check load is: the first read of a
  // file just written runs faster than every later one.
  if (countTokens(file) == 0) {
    state.SkipWithError("the baseline read no token");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(countTokens(file));
  }
  report(state, bytes, notes.size());
}

const bool registered = [] {
  registerPair("KyGxNoteSave", "notes", {1000, 10000, 100000}, saveEntry, saveBaseline,
               benchmark::kMicrosecond);
  registerPair("KyGxNoteLoad", "notes", {1000, 10000, 100000}, loadEntry, loadBaseline,
               benchmark::kMicrosecond);
  return true;
}();

}  // namespace
}  // namespace kygx::bench
