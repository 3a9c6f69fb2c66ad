// Time conversions against reference values, with the x87 control word set
// by the caller as a host would: reads the cases that time_cases.py writes
// (each text with the double that correct rounding gives), converts them
// through the plug-in's section reader (start and stop times), the stand-in's
// KyUtTextToTime (seconds and ISO 8601) and the epoch shift, and prints the
// mismatches of each road and the calls after which the control word had
// changed.
//
//   time_differential CASES [CONTROL_WORD]   (a hex word such as 0x27f; x86-32 only)
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fpu_control.h"
#include "kygfxutil_host.h"
#include "kystandin.h"
#include "note_description.h"

namespace {

struct Case {
  std::string text;
  uint64_t expected = 0;
  int32_t change = 0;  // shifts: the epoch change
};

struct Counts {
  long cases = 0;
  long start = 0;
  long stop = 0;
  long seconds = 0;
  long iso = 0;
  long shift = 0;
  long controlChanged = 0;
  long loadFailed = 0;
};

// Sets the host's control word, as a host does before it calls.
void enterCall(const kygx::test::ControlWord &host) {
  if (host.set) kygx::test::setControlWord(host.word);
}

// Counts a call after which the control word differs from the host's.
void leaveCall(const kygx::test::ControlWord &host, Counts &counts) {
  if (host.set && kygx::test::controlWord() != host.word) ++counts.controlChanged;
}

// Loads one section whose intervals are "text text" for each case and
// compares both times of each interval.
void loadBatch(const std::vector<Case> &batch, const kygx::test::ControlWord &host,
               Counts &counts) {
  std::FILE *file = std::tmpfile();
  if (file == nullptr) std::abort();
  std::fputs("Begin Note\nMessage m\nBegin Intervals\n", file);
  for (const Case &c : batch)
    std::fprintf(file, "\t\t\t\t%s %s \n", c.text.c_str(), c.text.c_str());
  std::fputs("End Intervals\nEnd Note\nEND LBLNOTES\n", file);
  std::rewind(file);
  NoteList list = KyGxNoteInit();
  int32_t error = 0;
  enterCall(host);
  const int32_t result = KyGxNoteLoad(file, list, &error);
  leaveCall(host, counts);
  std::fclose(file);
  KyUtListRewind(list, &error);
  const auto *note = static_cast<const NoteItem *>(KyUtListNext(list, &error));
  if (result != 0 || note == nullptr || note->intervals == nullptr) {
    counts.loadFailed += static_cast<long>(batch.size());
  } else {
    KyUtListRewind(note->intervals, &error);
    for (const Case &c : batch) {
      const auto *item = static_cast<const IntervalItem *>(KyUtListNext(note->intervals, &error));
      if (item == nullptr) {
        ++counts.loadFailed;
        continue;
      }
      if (std::bit_cast<uint64_t>(item->start) != c.expected) ++counts.start;
      if (std::bit_cast<uint64_t>(item->stop) != c.expected) ++counts.stop;
    }
  }
  KyGxNoteListFree(list, &error);
}

void convertTexts(const std::vector<Case> &cases, int32_t format, long &mismatches,
                  const kygx::test::ControlWord &host, Counts &counts) {
  for (const Case &c : cases) {
    int32_t error = 0;
    enterCall(host);
    const double value = KyUtTextToTime(c.text.c_str(), format, &error);
    leaveCall(host, counts);
    if (std::bit_cast<uint64_t>(value) != c.expected || error != 0) ++mismatches;
  }
}

// One note with one interval start..start, shifted through the plug-in's
// export, which applies the host's shift to it.
void shiftCases(const std::vector<Case> &cases, const kygx::test::ControlWord &host,
                Counts &counts) {
  for (const Case &c : cases) {
    const double start = std::bit_cast<double>(std::strtoull(c.text.c_str(), nullptr, 16));
    NoteList list = KyGxNoteInit();
    const NoteItem *note = kygx::test::addNote(list, {.intervals = {{start, start}}});
    if (note == nullptr) std::abort();
    int32_t error = 0;
    KyUtListRewind(note->intervals, &error);
    const auto *item = static_cast<const IntervalItem *>(KyUtListNext(note->intervals, &error));
    enterCall(host);
    KyGxNoteUpdateEpoch(list, c.change, &error);
    leaveCall(host, counts);
    if (std::bit_cast<uint64_t>(item->start) != c.expected ||
        std::bit_cast<uint64_t>(item->stop) != c.expected) {
      ++counts.shift;
    }
    KyGxNoteListFree(list, &error);
  }
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: time_differential CASES [CONTROL_WORD]\n");
    return 2;
  }
  kygx::test::ControlWord host;
  if (argc > 2) {
    if (!kygx::test::kHasControlWord) {
      std::fprintf(stderr, "time_differential: no x87 control word on this target\n");
      return 2;
    }
    host.set = true;
    host.word = static_cast<uint16_t>(std::strtoul(argv[2], nullptr, 16));
  }
  std::ifstream in(argv[1]);
  std::vector<Case> numbers, isos, shifts;
  std::string line, kind, epoch;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Case c;
    fields >> kind;
    if (kind == "epoch") {
      fields >> epoch;
      continue;
    }
    std::string hex;
    if (kind == "shift") {
      fields >> c.text >> c.change >> hex;
    } else {
      fields >> c.text >> hex;
    }
    c.expected = std::strtoull(hex.c_str(), nullptr, 16);
    (kind == "num" ? numbers : kind == "iso" ? isos : shifts).push_back(c);
  }
  Counts counts;
  counts.cases = static_cast<long>(numbers.size());
  constexpr std::size_t kBatch = 4096;
  for (std::size_t at = 0; at < numbers.size(); at += kBatch) {
    const std::size_t end = std::min(numbers.size(), at + kBatch);
    loadBatch(std::vector<Case>(numbers.begin() + static_cast<std::ptrdiff_t>(at),
                                numbers.begin() + static_cast<std::ptrdiff_t>(end)),
              host, counts);
  }
  convertTexts(numbers, KY_DATE_FORMAT_SECONDS, counts.seconds, host, counts);
  if (!epoch.empty() && KyStandinSetScenarioEpoch(epoch.c_str()) != 0) return 2;
  convertTexts(isos, KY_DATE_FORMAT_ISO8601, counts.iso, host, counts);
  shiftCases(shifts, host, counts);
  std::printf(
      "texts %ld: start %ld, stop %ld, seconds %ld, unloaded %ld; iso %zu: %ld; "
      "shift %zu: %ld; control word changed %ld\n",
      counts.cases, counts.start, counts.stop, counts.seconds, counts.loadFailed, isos.size(),
      counts.iso, shifts.size(), counts.shift, counts.controlChanged);
  return 0;
}
