// Test helpers for the note section: temporary files, and both readers run
// the same way.
#ifndef KYGX_TESTS_PERSIST_SECTION_FILES_H
#define KYGX_TESTS_PERSIST_SECTION_FILES_H

#include <cstdio>
#include <string>

#include "kygfxutil.h"
#include "note_dump.h"

namespace kygx::test {

// A temporary binary file ("w+b", so bytes stay exact on every platform)
// holding `bytes`, positioned at its start; closed when destroyed.
class TempFile {
 public:
  explicit TempFile(const std::string &bytes = "");
  ~TempFile();
  TempFile(const TempFile &) = delete;
  TempFile &operator=(const TempFile &) = delete;

  std::FILE *get() const { return file_; }
  // Everything the file holds; leaves the position at the end.
  std::string all() const;
  // What is left from the current position to the end; moves there.
  std::string rest() const;

 private:
  std::FILE *file_;
};

enum class Reader { Load, OldLoad };

// What one read of a section gave.
struct ReadOutcome {
  std::string notes;          // dumpNotes of the list afterwards ("null" without one)
  int32_t result = 0;         // KyGxNoteLoad's result; 0 for KyGxNoteOldLoad
  bool returnedList = false;  // KyGxNoteOldLoad returned the list it was given
  bool hostWordsKept = true;  // KyGxNoteOldLoad left FileInfo's host words alone
  int32_t error = 0;          // the caller's error word afterwards
  std::string rest;           // the bytes left unread in the file
};

// Options of a read: a null list instead of a fresh one, and a failing
// host allocation (the stand-in's KyStandinFailAlloc(failAt, failMode)).
struct ReadOptions {
  bool nullList = false;
  uint32_t failAt = 0;
  KyStandinFailMode failMode = KY_STANDIN_FAIL_ONCE;
};

// Reads `text` with one reader into a fresh list (destroyed afterwards).
ReadOutcome readSection(Reader reader, const std::string &text, ReadOptions options = {});

// Runs KyGxNoteLoad on `text` and hands back the list it filled (the caller
// destroys it).
NoteList loadList(const std::string &text);

// Writes `list` with KyGxNoteSave and returns the bytes written.
std::string saveBytes(NoteList list, int32_t *error = nullptr);

// Destroys a list with KyGxNoteListFree.
void freeList(NoteList list);

}  // namespace kygx::test

#endif  // KYGX_TESTS_PERSIST_SECTION_FILES_H
