// The benchmarks' messages and the note list they own; the notes themselves
// are built from their descriptions (tests/support/note_description.h).
#ifndef KYGX_BENCH_NOTE_FIXTURE_H
#define KYGX_BENCH_NOTE_FIXTURE_H

#include <cstddef>
#include <cstdint>
#include <string>

#include "kygfxutil_host.h"

namespace kygx::bench {

// Length of every message the benchmarks give a note.
inline constexpr std::size_t kMessageLength = 40;

// Returns a message of exactly kMessageLength characters that names `number`.
std::string messageFor(int32_t number);

// Owns one note list from KyGxNoteInit and destroys it with KyGxNoteListFree.
class OwnedNoteList {
 public:
  OwnedNoteList() : list_(KyGxNoteInit()) {}
  ~OwnedNoteList() { reset(); }
  OwnedNoteList(const OwnedNoteList &) = delete;
  OwnedNoteList &operator=(const OwnedNoteList &) = delete;

  NoteList get() const { return list_; }

  // Destroys the list (if any) and starts over with a new, empty one.
  void renew() {
    reset();
    list_ = KyGxNoteInit();
  }

 private:
  void reset() {
    int32_t error = 0;
    KyGxNoteListFree(list_, &error);
    list_ = nullptr;
  }

  NoteList list_ = nullptr;
};

}  // namespace kygx::bench

#endif  // KYGX_BENCH_NOTE_FIXTURE_H
