/*
 * Runs the section readers and the writer over scratch files and hands back what they did as plain
 * values. A file is filled and rewound before a reader gets it, and its position afterwards shows
 * where that reader stopped. One read follows a fixed order: make the list, arm the allocation
 * failure, read, disarm, dump, collect the rest, free.
 */
#include "section_files.h"
#include "scratch_file.h"

namespace kygx::test {

TempFile::TempFile(const std::string &bytes) : file_(kygx::test::openScratchFile()) {
  if (file_ == nullptr) {
    ADD_FAILURE() << "no temporary file";
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  std::rewind(file_);
}

TempFile::~TempFile() {
  if (file_ != nullptr) std::fclose(file_);
}

std::string TempFile::all() const {
  if (file_ == nullptr) return "";
  // A stream must be repositioned between writing and reading, so this also lets saveBytes read
  // what the save just wrote.
  std::rewind(file_);
  return rest();
}

std::string TempFile::rest() const {
  std::string out;
  if (file_ == nullptr) return out;
  // The int keeps a 0xFF byte distinct from EOF.
  for (int c = std::getc(file_); c != EOF; c = std::getc(file_)) out += static_cast<char>(c);
  return out;
}

ReadOutcome readSection(Reader reader, const std::string &text, ReadOptions options) {
  ReadOutcome outcome;
  TempFile file(text);
  NoteList list = options.nullList ? nullptr : KyGxNoteInit();
  outcome.error = 77;  // any value: the readers set it to 0
  KyStandinFailAlloc(options.failAt, options.failMode);
  if (reader == Reader::Load) {
    outcome.result = KyGxNoteLoad(file.get(), list, &outcome.error);
    outcome.returnedList = true;
  } else {
    FileInfo info{{11, 22}, file.get()};
    outcome.returnedList = KyGxNoteOldLoad(list, &info, &outcome.error) == list;
    outcome.hostWordsKept = info.hostWords[0] == 11 && info.hostWords[1] == 22;
  }
  // Disarmed first, so that an unreached failure cannot hit later work.
  KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);
  outcome.notes = dumpNotes(list);
  outcome.rest = file.rest();
  freeList(list);
  return outcome;
}

NoteList loadList(const std::string &text) {
  TempFile file(text);
  NoteList list = KyGxNoteInit();
  int32_t error = 0;
  KyGxNoteLoad(file.get(), list, &error);
  return list;
}

std::string saveBytes(NoteList list, int32_t *error) {
  TempFile file;
  int32_t local = 0;
  KyGxNoteSave(list, file.get(), error != nullptr ? error : &local);
  return file.all();
}

void freeList(NoteList list) {
  int32_t error = 0;
  KyGxNoteListFree(list, &error);
}

}  // namespace kygx::test
