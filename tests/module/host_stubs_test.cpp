// The section and command exports are present and callable with well-formed
// arguments; what they do is tested with their own subsystems.
#include <cstdio>
#include <string>

#include "kygfxutil.h"
#include "note_dump.h"

namespace kygx::test {
namespace {

// A list with one note, an empty scratch file, and their release. The file
// lies in the working folder, named after the test so that tests may run in
// parallel (the C runtime's temporary files land in the drive's root on
// Windows).
class ModuleEntryPoints : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    list_ = KyGxNoteInit();
    ASSERT_NE(list_, nullptr);
    int32_t error = 0;
    ASSERT_NE(KyGxNoteAddItem(nullptr, list_, 0, &error), nullptr);
    scratch_ = std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".tmp";
    file_ = std::fopen(scratch_.c_str(), "w+");
    ASSERT_NE(file_, nullptr);
  }
  void TearDown() override {
    if (file_ != nullptr) {
      std::fclose(file_);
      std::remove(scratch_.c_str());
    }
    int32_t error = 0;
    KyGxNoteListFree(list_, &error);
    LeakCheckedTest::TearDown();
  }

  NoteList list_ = nullptr;
  std::FILE *file_ = nullptr;
  std::string scratch_;
};

TEST_F(ModuleEntryPoints, SaveIsCallable) {
  int32_t error = 0;
  KyGxNoteSave(list_, file_, &error);
}

TEST_F(ModuleEntryPoints, LoadIsCallable) {
  int32_t error = 0;
  KyGxNoteLoad(file_, list_, &error);
}

TEST_F(ModuleEntryPoints, OldLoadIsCallable) {
  FileInfo info{};
  info.file = file_;
  int32_t error = 0;
  list_ = KyGxNoteOldLoad(list_, &info, &error);
}

TEST_F(ModuleEntryPoints, RemoteMessageHandlerIsCallable) {
  char args[] = "";
  ConnInfo conn{};
  TimeUnits units{};
  RmtMsg msg{};
  msg.cmdName = "NOSUCHNOTECOMMAND";
  msg.cmdArgs = args;
  msg.ackStatus = MsgNack;
  msg.conn = &conn;
  msg.timeUnits = &units;
  int32_t error = 0;
  list_ = KyNoteNewRmtMsgHdlr(nullptr, list_, &msg, &error);
}

}  // namespace
}  // namespace kygx::test
