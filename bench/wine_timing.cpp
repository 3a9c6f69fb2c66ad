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

#include "kygfxutil.h"
#include "note_fixture.h"
#include "section_data.h"

namespace kygx::bench {
namespace {

constexpr std::size_t kDefaultNotes = 10000;
constexpr int kDefaultRepetitions = 9;

// The token buffer of the reference scan: 79 characters plus the terminator.
constexpr std::size_t kTokenCapacity = 80;

// The scratch file, in the working folder: Wine's tmpfile names can collide
// between processes.
constexpr const char *kScratchName = "kygx_wine_timing.tmp";

using Clock = std::chrono::steady_clock;

std::string contents(std::FILE *file) {
  std::string text;
  std::fflush(file);
  std::fseek(file, 0, SEEK_SET);
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  return text;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Row {
  const char *name;
  std::vector<double> seconds;
};

}  // namespace

int run(std::size_t count, int repetitions) {
  const auto notes = makeSection(count);
  OwnedNoteList list;
  std::FILE *file = std::fopen(kScratchName, "w+b");
  if (file == nullptr || list.get() == nullptr || !buildNoteList(notes, list.get())) {
    std::fprintf(stderr, "the note list or the scratch file could not be made\n");
    return 1;
  }
  int32_t error = 0;

  // Checks first: the save writes what fprintf writes, and the load of that
  // section (with the host's closing line) reads every note back.
  printPlainSection(notes, file);
  const std::string printed = contents(file);
  std::fseek(file, 0, SEEK_SET);
  KyGxNoteSave(list.get(), file, &error);
  const std::string saved = contents(file);
  if (saved != printed) {
    std::fprintf(stderr, "KyGxNoteSave wrote other bytes than fprintf\n");
    return 1;
  }
  std::fputs(kSectionEndLine, file);
  std::fflush(file);
  OwnedNoteList loaded;
  std::fseek(file, 0, SEEK_SET);
  if (KyGxNoteLoad(file, loaded.get(), &error) != 0 ||
      KyUtListCount(loaded.get(), &error) != static_cast<int32_t>(count)) {
    std::fprintf(stderr, "KyGxNoteLoad did not read the whole section back\n");
    return 1;
  }

  Row rows[] = {{"KyGxNoteLoad", {}},
                {"fscanf %79s over every token", {}},
                {"KyGxNoteSave", {}},
                {"fprintf per line", {}}};
  char token[kTokenCapacity];
  std::size_t tokens = 0;
  for (int r = 0; r < repetitions; ++r) {
    loaded.renew();
    std::fseek(file, 0, SEEK_SET);
    auto start = Clock::now();
    KyGxNoteLoad(file, loaded.get(), &error);
    rows[0].seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());

    std::fseek(file, 0, SEEK_SET);
    tokens = 0;
    start = Clock::now();
    while (std::fscanf(file, "%79s", token) == 1) ++tokens;
    rows[1].seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());

    // Both writes leave the section as it was, the closing line after it.
    std::fseek(file, 0, SEEK_SET);
    start = Clock::now();
    KyGxNoteSave(list.get(), file, &error);
    std::fflush(file);
    rows[2].seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());

    std::fseek(file, 0, SEEK_SET);
    start = Clock::now();
    printPlainSection(notes, file);
    std::fflush(file);
    rows[3].seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  std::fclose(file);
  std::remove(kScratchName);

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
