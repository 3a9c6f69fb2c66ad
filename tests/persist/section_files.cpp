#include "section_files.h"
#include "scratch_file.h"

#include <cstring>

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
  std::rewind(file_);
  return rest();
}

std::string TempFile::rest() const {
  std::string out;
  if (file_ == nullptr) return out;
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

NoteList buildList(const std::vector<NoteSpec> &descs) {
  NoteList list = KyGxNoteInit();
  int32_t error = 0;
  for (const NoteSpec &desc : descs) {
    NoteItem *note = KyGxNoteAddItem(nullptr, list, 0, &error);
    note->noteNumber = desc.number;
    note->status = desc.status;
    note->suppressLabel = desc.suppressLabel;
    if (desc.message != nullptr) {
      note->message = KyUtMemAllocText(1, std::strlen(desc.message) + 1, &error);
      std::strcpy(note->message, desc.message);
    }
    if (desc.intervalList || !desc.intervals.empty()) {
      note->intervals =
          KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
      for (const auto &[start, stop] : desc.intervals) {
        auto *interval = static_cast<IntervalItem *>(KyUtMemAlloc(1, sizeof(IntervalItem), &error));
        *interval = IntervalItem{start, stop, KY_INTERVAL_MODE, 0};
        KyUtListAdd(interval, note->intervals, &error);
      }
    }
  }
  return list;
}

void freeList(NoteList list) {
  int32_t error = 0;
  KyGxNoteListFree(list, &error);
}

}  // namespace kygx::test
