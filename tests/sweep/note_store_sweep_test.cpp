// Allocation-failure sweeps of the note store's exports: list creation, note
// addition and the display text; and the exports that allocate nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "alloc_sweep.h"
#include "kygfxutil.h"
#include "note_dump.h"
#include "scratch_file.h"
#include "sweep_lists.h"

namespace kygx::test {
namespace {

// Adds a leak check over each whole test to the one sweepAllocations makes per run.
class NoteStoreSweep : public LeakCheckedTest {};

TEST_F(NoteStoreSweep, InitGivesNullWhenTheListCannotBeCreated) {
  const uint64_t points = sweepAllocations([](SweepRun &run) {
    run.arm();
    NoteList list = KyGxNoteInit();
    run.disarm();
    if (run.failing()) {
      EXPECT_EQ(list, nullptr);
    } else {
      EXPECT_NE(list, nullptr);
    }
    // A failed creation dumps as "null", a new list without notes as "".
    EXPECT_EQ(readAndFree(list), list == nullptr ? "null" : "");
  });
  EXPECT_EQ(points, 1u);
  RecordProperty("allocation_points", static_cast<int>(points));
}

TEST_F(NoteStoreSweep, AddItemAddsNothingWhenTheNoteCannotBeAllocated) {
  const uint64_t points = sweepAllocations([](SweepRun &run) {
    NoteList list = richList();
    ASSERT_NE(list, nullptr);
    int32_t error = 0;
    run.arm();
    // `error` was 0 before the call, so a nonzero word in a failing run comes from the call
    // itself.
    NoteItem *note = KyGxNoteAddItem(nullptr, list, 0, &error);
    run.disarm();
    if (run.failing()) {
      EXPECT_EQ(note, nullptr);
      EXPECT_NE(error, 0) << "the host's failure word is passed on";
      EXPECT_EQ(readAndFree(list), kRichDump);
    } else {
      ASSERT_NE(note, nullptr);
      // The new note gets number 4 although the list already holds 7, 8 and 9, so numbering does
      // not go on from the highest.
      EXPECT_EQ(readAndFree(list), std::string(kRichDump) + "#4 s=0 l=0 m=null i=null\n");
    }
  });
  EXPECT_EQ(points, 1u);
  RecordProperty("allocation_points", static_cast<int>(points));
}

TEST_F(NoteStoreSweep, RetrieveGivesNullAndNoSuppressionWhenTheTextCannotBeAllocated) {
  // The retrieved text depends on this shared time, which is set once for all runs.
  KyUtAnimState()->currentTime = kRichShowTime;
  const uint64_t points = sweepAllocations([](SweepRun &run) {
    NoteList list = richList();
    ASSERT_NE(list, nullptr);
    int32_t error = 0;
    run.arm();
    char *text = KyGxNoteRetrieve(list, &error);
    run.disarm();
    // Read before readAndFree, which retrieves the text again and could change the flag.
    const int32_t suppress = KyGxNoteSupressLabel();
    if (run.failing()) {
      EXPECT_EQ(text, nullptr);
      EXPECT_EQ(suppress, 0);
    } else {
      ASSERT_NE(text, nullptr);
      // Notes 7 and 8 add a line each; note 9 has no message and adds none.
      EXPECT_STREQ(text, " \nGround contact\nSignal lost");
      EXPECT_EQ(suppress, 1);
    }
    // After a failing run `text` is null here.
    KyUtMemFree(text, &error);
    KyUtMemForget(&text, sizeof text, &error);
    EXPECT_EQ(readAndFree(list), kRichDump);
  });
  EXPECT_EQ(points, 1u);
  RecordProperty("allocation_points", static_cast<int>(points));
}

// Exports that must make no allocation at all, so that no failure can reach
// them: each is run on the rich list and must take no attempt.
TEST_F(NoteStoreSweep, ExportsWithoutAllocations) {
  struct Row {
    const char *name;
    std::function<void(NoteList)> call;
  };
  const std::vector<Row> rows = {
      {"KyGxNoteInquireDraw",
       [](NoteList list) {
         int32_t error = 0;
         EXPECT_EQ(KyGxNoteInquireDraw(list, &error), 1);
       }},
      {"KyGxNoteUpdateEpoch",
       [](NoteList list) {
         int32_t error = 0;
         KyGxNoteUpdateEpoch(list, 10, &error);
       }},
      {"KyGxNoteSupressLabel", [](NoteList) { EXPECT_LE(KyGxNoteSupressLabel(), 1); }},
      {"KyGxNoteListCmp",
       [](NoteList) {
         // Value-initialised keys have number 0, so this compares 0 with 1 and expects -1.
         NoteKey left{};
         NoteKey right{};
         right.noteNumber = 1;
         EXPECT_EQ(KyGxNoteListCmp(&left, &right), -1);
       }},
      {"KyGxNoteSave",
       [](NoteList list) {
         // The C runtime's own memory for the file is not in the host's count.
         std::FILE *file = kygx::test::openScratchFile();
         ASSERT_NE(file, nullptr);
         int32_t error = 0;
         KyGxNoteSave(list, file, &error);
         // A position past 0 shows that the save wrote something, so the row does not pass on an
         // idle call.
         EXPECT_GT(std::ftell(file), 0);
         std::fclose(file);
       }},
      {"KyGxNoteFreeListElem",
       [](NoteList) {
         int32_t error = 0;
         KyGxNoteFreeListElem(nullptr, &error);
       }},
      {"KyGxNoteListFree",
       [](NoteList list) {
         int32_t error = 0;
         KyGxNoteListFree(list, &error);
       }},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    NoteList list = richList();
    ASSERT_NE(list, nullptr);
    // Read after richList, whose allocations would otherwise be charged to the export.
    const uint64_t before = KyStandinAllocAttempts();
    row.call(list);
    EXPECT_EQ(KyStandinAllocAttempts(), before);
    // The KyGxNoteListFree row has already destroyed its list; reading it again would touch freed
    // memory.
    if (std::string(row.name) != "KyGxNoteListFree") readAndFree(list);
  }
}

}  // namespace
}  // namespace kygx::test
