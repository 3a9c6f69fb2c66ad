// The section fuzz target's logic: one file read by both readers, with a
// list and without, and once more with an allocation failure, then saved and
// read back.
#include <cstdio>
#include <string>

#include "drivers.h"
#include "fail_point.h"
#include "findings.h"
#include "kygfxutil.h"
#include "kystandin.h"
#include "memory_file.h"
#include "note_view.h"
#include "round_trip.h"

namespace kygx::fuzz {
namespace {

// What one read of the file gave.
struct Reading {
  bool opened = false;
  int32_t result = 0;           // KyGxNoteLoad's; 0 for KyGxNoteOldLoad
  long position = -1;           // where the file was left
  int32_t error = -1;           // the caller's error word afterwards
  NoteList returned = nullptr;  // KyGxNoteOldLoad's result
};

enum class Reader { kLoad, kOldLoad };

Reading readFile(const std::string &file, Reader reader, NoteList list) {
  Reading reading;
  std::FILE *stream = openForReading(file);
  if (stream == nullptr) return reading;
  reading.opened = true;
  if (reader == Reader::kLoad) {
    reading.result = KyGxNoteLoad(stream, list, &reading.error);
  } else {
    FileInfo info{{0, 0}, stream};
    reading.returned = KyGxNoteOldLoad(list, &info, &reading.error);
  }
  reading.position = std::ftell(stream);
  std::fclose(stream);
  return reading;
}

// A 32-bit FNV-1a hash of the input: picks the failing attempt.
uint32_t hashOf(const std::string &bytes) {
  uint32_t hash = 2166136261u;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Whether `partial` holds a subsequence of the notes of `full`, each with the
// same number, status and label flag and either the same message or none.
bool isPartOf(const ListView &partial, const ListView &full) {
  std::size_t at = 0;
  for (const NoteView &note : partial.notes) {
    bool found = false;
    while (!found && at < full.notes.size()) {
      const NoteView &candidate = full.notes[at++];
      found = candidate.number == note.number && candidate.status == note.status &&
              candidate.suppressLabel == note.suppressLabel &&
              (!note.hasMessage || (candidate.hasMessage && candidate.message == note.message));
    }
    if (!found) return false;
  }
  return true;
}

void freeList(NoteList list) {
  int32_t error = 0;
  KyGxNoteListFree(list, &error);
}

}  // namespace

std::string runSectionFile(const uint8_t *data, std::size_t size) {
  const std::size_t liveAtStart = KyStandinLiveBlocks();
  const uint64_t mismatchesAtStart = KyStandinForgetMismatches();
  const std::string file(reinterpret_cast<const char *>(data), size);
  Findings findings;

  NoteList loaded = KyGxNoteInit();
  NoteList oldLoaded = KyGxNoteInit();
  findings.expect(loaded != nullptr && oldLoaded != nullptr, "KyGxNoteInit failed");

  const uint64_t attemptsBefore = KyStandinAllocAttempts();
  const Reading load = readFile(file, Reader::kLoad, loaded);
  const uint64_t attempts = KyStandinAllocAttempts() - attemptsBefore;
  const Reading oldLoad = readFile(file, Reader::kOldLoad, oldLoaded);
  findings.expect(load.opened && oldLoad.opened, "no file over the input");
  findings.expect(load.result == 0 || load.result == -1, "KyGxNoteLoad gave neither 0 nor -1");
  findings.expect(load.error == 0 && oldLoad.error == 0, "a reader left its error word nonzero");
  findings.expect(oldLoad.returned == oldLoaded, "KyGxNoteOldLoad did not return its list");
  findings.expect(oldLoad.position == load.position,
                  "the readers left the file at different positions");
  const ListView loadedView = viewNotes(loaded);
  findings.expectThat(render(viewNotes(oldLoaded)) == render(loadedView), [&] {
    return "the readers read different notes:\n" + render(loadedView) + "and:\n" +
           render(viewNotes(oldLoaded));
  });

  // Without a list both read the section all the same and keep nothing.
  const std::size_t liveBeforeNull = KyStandinLiveBlocks();
  const Reading nullLoad = readFile(file, Reader::kLoad, nullptr);
  const Reading nullOldLoad = readFile(file, Reader::kOldLoad, nullptr);
  findings.expect(nullLoad.result == load.result && nullLoad.position == load.position,
                  "KyGxNoteLoad read a null list's section otherwise");
  findings.expect(nullOldLoad.returned == nullptr && nullOldLoad.position == load.position,
                  "KyGxNoteOldLoad read a null list's section otherwise");
  findings.expect(KyStandinLiveBlocks() == liveBeforeNull, "reading into a null list kept blocks");

  // With a failure the reader still reads to the same place, drops only what
  // it could not build, reports the load as partial and leaks nothing.
  if (attempts > 0) {
    const uint32_t hash = hashOf(file);
    NoteList failing = KyGxNoteInit();
    FailPoint fail;
    fail.arm(1 + static_cast<uint32_t>(hash % attempts),
             (hash & 0x10000u) != 0 ? KY_STANDIN_FAIL_FROM_THEN : KY_STANDIN_FAIL_ONCE);
    const Reading partial = readFile(file, Reader::kLoad, failing);
    FailPoint::disarm();
    findings.expect(partial.result == load.result && partial.position == load.position,
                    "a failed allocation moved the section end");
    findings.expect(partial.error != 0, "a partial load left its error word at 0");
    const ListView partialView = viewNotes(failing);
    findings.expectThat(isPartOf(partialView, loadedView), [&] {
      return "a failed allocation changed notes it did not drop:\n" + render(partialView) +
             "of:\n" + render(loadedView);
    });
    freeList(failing);
  }

  if (loaded != nullptr) checkRoundTrip(loaded, findings);
  freeList(loaded);
  freeList(oldLoaded);
  findings.expect(KyStandinLiveBlocks() == liveAtStart, "stand-in blocks leaked");
  findings.expect(KyStandinForgetMismatches() == mismatchesAtStart,
                  "a KyUtMemForget did not follow the release of its variable's block");
  return findings.first();
}

}  // namespace kygx::fuzz
