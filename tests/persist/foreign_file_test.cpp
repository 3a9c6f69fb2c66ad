// A FILE record that lies in a module image other than the shared C
// runtime's (here: in the test program's own, as another runtime's stream
// table would) is refused by the save and both loads: nothing of it is
// touched and the error word says so. Built on Windows only: elsewhere one
// runtime serves the whole process.
#include <array>
#include <cstring>

#include "note_description.h"
#include "section_files.h"

namespace kygx::test {
namespace {

using ForeignFile = LeakCheckedTest;

// Stands where another C runtime keeps its streams: in its image's data.
alignas(8) std::array<unsigned char, 64> gForeignRecord{};

std::FILE *foreignFile() {
  return reinterpret_cast<std::FILE *>(gForeignRecord.data());
}

bool recordUntouched() {
  for (const unsigned char byte : gForeignRecord) {
    if (byte != 0) return false;
  }
  return true;
}

TEST_F(ForeignFile, SaveAndLoadsRefuseItAndLeaveItAlone) {
  NoteList list = makeNoteList({{7, NoteStatusOn, 0, "Ground contact", {{1, 2}}}});
  ASSERT_NE(list, nullptr);
  int32_t error = 0;
  KyGxNoteSave(list, foreignFile(), &error);
  EXPECT_EQ(error, KYGX_ERROR_FOREIGN_FILE);

  error = 0;
  EXPECT_EQ(KyGxNoteLoad(foreignFile(), list, &error), -1);
  EXPECT_EQ(error, KYGX_ERROR_FOREIGN_FILE);

  FileInfo info{};
  info.file = foreignFile();
  error = 0;
  EXPECT_EQ(KyGxNoteOldLoad(list, &info, &error), list);
  EXPECT_EQ(error, KYGX_ERROR_FOREIGN_FILE);

  EXPECT_TRUE(recordUntouched());
  int32_t countError = 0;
  EXPECT_EQ(KyUtListCount(list, &countError), 1);  // nothing read into the list
  freeList(list);
}

}  // namespace
}  // namespace kygx::test
