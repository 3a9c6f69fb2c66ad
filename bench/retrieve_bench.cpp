// KyGxNoteRetrieve of a 20-note list, half of it shown, with 1, 100 and
// 10 000 intervals per note, beside its walk floor: one text block from the
// host's allocator with the shown messages copied into it, plus the host
// calls that the walk cannot skip. Beside both, the copy alone (a reference:
// it skips the walk, so it is no floor). All release the text, as the host
// does after drawing it.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "bench_rows.h"
#include "kygfxutil.h"
#include "note_description.h"
#include "note_fixture.h"

namespace kygx::bench {
namespace {

// Notes in the list; the even ones (in list order) are shown.
constexpr int32_t kNotes = 20;

// Size of the display text block: 1022 characters plus the terminator.
constexpr std::size_t kTextCapacity = 1023;

// Interval i of a note lies in the slot [i * kSlot, i * kSlot + kSlot): a
// shown note's covers the slot's first half, a hidden note's its last part,
// and the animation time stands in the first half of the middle slot.
constexpr double kSlot = 10.0;

// Intervals are added in the order i = k * kScatterStride mod n, so that
// neither the list's order nor the interval that matches is a sorted one. A
// prime, coprime with every count benchmarked.
constexpr std::size_t kScatterStride = 7919;

// The list under test, and the messages of its shown notes in list order.
struct RetrieveCase {
  OwnedNoteList list;
  std::vector<const char *> shown;
};

bool buildCase(std::size_t intervals, RetrieveCase &out) {
  if (out.list.get() == nullptr) return false;
  test::NoteDescription desc;
  for (int32_t n = 0; n < kNotes; ++n) {
    const std::string message = messageFor(n + 1);
    const bool shown = n % 2 == 0;
    desc.message = message.c_str();
    desc.intervals.clear();
    for (std::size_t k = 0; k < intervals; ++k) {
      const double slot = static_cast<double>(k * kScatterStride % intervals) * kSlot;
      desc.intervals.emplace_back(shown ? slot : slot + 6.0, shown ? slot + 5.0 : slot + 9.0);
    }
    const NoteItem *note = test::addNote(out.list.get(), desc);
    if (note == nullptr) return false;
    if (shown) out.shown.push_back(note->message);
  }
  const std::size_t middleSlot = intervals / 2;  // whole slots: the time is inside one
  KyUtAnimState()->currentTime = static_cast<double>(middleSlot) * kSlot + 2.5;
  return true;
}

// The text a retrieve must return for `shown`.
std::string expectedText(const std::vector<const char *> &shown) {
  std::string text = " ";
  for (const char *message : shown) text.append("\n").append(message);
  return text;
}

void retrieveEntry(benchmark::State &state) {
  RetrieveCase fixture;
  if (!buildCase(static_cast<std::size_t>(state.range(0)), fixture)) {
    state.SkipWithError("the note list could not be made");
    return;
  }
  int32_t error = 0;
  char *first = KyGxNoteRetrieve(fixture.list.get(), &error);
  const bool right = first != nullptr && expectedText(fixture.shown) == first;
  KyUtMemFree(first, &error);
  // The host's interval index is built on the second query of a list; a
  // second call untimed keeps that build out of the count of a short run.
  KyUtMemFree(KyGxNoteRetrieve(fixture.list.get(), &error), &error);
  if (!right) {
    state.SkipWithError("KyGxNoteRetrieve returned another text than the expected one");
    return;
  }
  for (auto _ : state) {
    // The release, an external call, uses the text: nothing is optimised away.
    measured([&] { KyUtMemFree(KyGxNoteRetrieve(fixture.list.get(), &error), &error); });
  }
  state.counters["intervals"] = static_cast<double>(state.range(0));
}

void retrieveCopyOnly(benchmark::State &state) {
  RetrieveCase fixture;
  if (!buildCase(static_cast<std::size_t>(state.range(0)), fixture) ||
      expectedText(fixture.shown).size() >= kTextCapacity) {
    state.SkipWithError("the note list could not be made");
    return;
  }
  int32_t error = 0;
  bool allocated = true;
  for (auto _ : state) {
    measured([&] {
      char *text = KyUtMemAllocText(1, kTextCapacity, &error);
      if (text == nullptr) {
        allocated = false;
        return;
      }
      std::size_t at = 0;
      text[at++] = ' ';
      for (const char *message : fixture.shown) {
        text[at++] = '\n';
        const std::size_t length = std::strlen(message);
        std::memcpy(text + at, message, length);
        at += length;
      }
      text[at] = '\0';
      benchmark::ClobberMemory();
      KyUtMemFree(text, &error);
    });
  }
  if (!allocated) state.SkipWithError("the host could not allocate the text");
  state.counters["intervals"] = static_cast<double>(state.range(0));
}

// Set by the walk floor as the retrieve sets the flag that KyGxNoteSupressLabel
// reports, so that the test is not optimised away.
bool walkSuppressLabel = false;

// The least a retrieve through the host's services does: the host's
// animation time, the text block, one KyUtListNext per note and, for each
// note with a message that is not On, the status test and one
// KyUtTimeInIntervals per interval note (every such note of the fixture is
// one), the suppress-label flag and each shown message copied within the
// room left. It leaves out only what the plug-in adds beyond that: the
// empty-text release and the call across the export boundary.
char *walkAndCopy(NoteList list, int32_t *error) {
  const double time = KyUtAnimState()->currentTime;
  char *text = KyUtMemAllocText(1, kTextCapacity, error);
  if (text == nullptr) return nullptr;
  std::size_t at = 0;
  text[at++] = ' ';
  walkSuppressLabel = false;
  KyUtListRewind(list, error);
  while (const auto *note = static_cast<const NoteItem *>(KyUtListNext(list, error))) {
    if (note->message == nullptr || note->status == NoteStatusOff) continue;
    if (note->status != NoteStatusOn &&
        (note->intervals == nullptr || KyUtTimeInIntervals(time, note->intervals, error) == 0)) {
      continue;
    }
    walkSuppressLabel = walkSuppressLabel || note->suppressLabel != 0;
    text[at++] = '\n';
    const std::size_t length = strnlen(note->message, kTextCapacity - 1 - at);
    std::memcpy(text + at, note->message, length);
    at += length;
  }
  text[at] = '\0';
  return text;
}

void retrieveWalkFloor(benchmark::State &state) {
  RetrieveCase fixture;
  if (!buildCase(static_cast<std::size_t>(state.range(0)), fixture) ||
      expectedText(fixture.shown).size() >= kTextCapacity) {
    state.SkipWithError("the note list could not be made");
    return;
  }
  int32_t error = 0;
  char *first = walkAndCopy(fixture.list.get(), &error);
  const bool right = first != nullptr && expectedText(fixture.shown) == first;
  KyUtMemFree(first, &error);
  KyUtMemFree(walkAndCopy(fixture.list.get(), &error), &error);  // see retrieveEntry
  if (!right) {
    state.SkipWithError("the walk built another text than the retrieve must return");
    return;
  }
  for (auto _ : state) {
    measured([&] { KyUtMemFree(walkAndCopy(fixture.list.get(), &error), &error); });
  }
  state.counters["intervals"] = static_cast<double>(state.range(0));
}

const bool registered = [] {
  registerEntry("KyGxNoteRetrieve", "intervals", {1, 100, 10000}, retrieveEntry,
                {{"walk floor", retrieveWalkFloor}, {"copy only", retrieveCopyOnly}},
                benchmark::kNanosecond);
  return true;
}();

}  // namespace
}  // namespace kygx::bench
