// Times KyGxNoteLoad and KyGxNoteSave of one section on the 32-bit Windows
// build (run under Wine by scripts/bench-wine.sh), beside the C runtime's
// own ways to do the same reading and writing: fscanf("%79s") over every
// token, and one fprintf per line with the section's format strings. The
// benchmark library is not built for this target, so the program times with
// the steady clock itself: each row runs `repetitions` times, interleaved,
// and the median is printed.
//
//   kygx_wine_timing [NOTES [REPETITIONS]]      (default 10 000 notes, 9)
//
// Exit status 1 when the save writes other bytes than fprintf does or the
// load does not read the whole section back.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_scratch_file.h"
#include "kygfxutil.h"
#include "note_fixture.h"
#include "section_data.h"

namespace kygx::bench {
namespace {

constexpr std::size_t kDefaultNotes = 10000;
constexpr int kDefaultRepetitions = 9;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Row {
  const char *name;
  std::vector<double> seconds;
};

// Runs `operation` once from the start of `file` and adds its time to `row`.
template <typename Operation>
void timeOnce(Row &row, const ScratchFile &file, Operation operation) {
  file.rewind();
  const auto start = Clock::now();
  operation();
  row.seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
}

}  // namespace

int run(std::size_t count, int repetitions) {
  const auto notes = makeSection(count);
  OwnedNoteList list;
  ScratchFile file;
  if (file.get() == nullptr || list.get() == nullptr || !buildNoteList(notes, list.get())) {
    std::fprintf(stderr, "the note list or the scratch file could not be made\n");
    return 1;
  }
  int32_t error = 0;

  // Checks first: the save writes what fprintf writes, and the load of that
  // section (with the host's closing line) reads every note back.
  printPlainSection(notes, file.get());
  const std::string printed = file.contents();
  file.rewind();
  KyGxNoteSave(list.get(), file.get(), &error);
  const std::string saved = file.contents();
  if (saved != printed) {
    std::fprintf(stderr, "KyGxNoteSave wrote other bytes than fprintf\n");
    return 1;
  }
  std::fputs(kSectionEndLine, file.get());
  std::fflush(file.get());
  OwnedNoteList loaded;
  file.rewind();
  if (KyGxNoteLoad(file.get(), loaded.get(), &error) != 0 ||
      KyUtListCount(loaded.get(), &error) != static_cast<int32_t>(count)) {
    std::fprintf(stderr, "KyGxNoteLoad did not read the whole section back\n");
    return 1;
  }

  Row rows[] = {{"KyGxNoteLoad", {}},
                {"fscanf %79s over every token", {}},
                {"KyGxNoteSave", {}},
                {"fprintf per line", {}}};
  std::size_t tokens = 0;
  for (int r = 0; r < repetitions; ++r) {
    loaded.renew();
    timeOnce(rows[0], file, [&] { KyGxNoteLoad(file.get(), loaded.get(), &error); });
    timeOnce(rows[1], file, [&] { tokens = scanTokens(file.get()); });
    // Both writes leave the section as it was, the closing line after it.
    timeOnce(rows[2], file, [&] {
      KyGxNoteSave(list.get(), file.get(), &error);
      std::fflush(file.get());
    });
    timeOnce(rows[3], file, [&] {
      printPlainSection(notes, file.get());
      std::fflush(file.get());
    });
  }

  std::printf("%zu notes, %zu bytes, %zu tokens, median of %d\n", count, saved.size(), tokens,
              repetitions);
  std::printf("| row | time | per note |\n|---|---:|---:|\n");
  for (const Row &row : rows) {
    const double seconds = median(row.seconds);
    std::printf("| %s | %.2f ms | %.2f us |\n", row.name, seconds * 1e3,
                seconds * 1e6 / static_cast<double>(count));
  }
  return 0;
}

}  // namespace kygx::bench

int main(int argc, char **argv) {
  const std::size_t count = argc > 1 ? static_cast<std::size_t>(std::strtoul(argv[1], nullptr, 10))
                                     : kygx::bench::kDefaultNotes;
  const int repetitions = argc > 2 ? static_cast<int>(std::strtol(argv[2], nullptr, 10))
                                   : kygx::bench::kDefaultRepetitions;
  if (count == 0 || repetitions <= 0) {
    std::fprintf(stderr, "usage: kygx_wine_timing [NOTES [REPETITIONS]]\n");
    return 2;
  }
  return kygx::bench::run(count, repetitions);
}
