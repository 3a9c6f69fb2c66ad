// The note section in a file the host opened in text mode, as a host on
// Windows does: what the writer writes must read back through the C
// runtime's text-mode translation, and leave the host's next line readable.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kygfxutil.h"
#include "note_dump.h"
#include "scratch_file.h"

namespace kygx::test {
namespace {

// A file of its own in the temporary folder, opened in text mode by the
// test, as the host opens its files; removed when destroyed.
class TextModeFile {
 public:
  TextModeFile() : path_(scratchFilePath()) {}
  ~TextModeFile() { std::remove(path_.c_str()); }
  TextModeFile(const TextModeFile &) = delete;
  TextModeFile &operator=(const TextModeFile &) = delete;

  // Opens the file in text mode: "w" to write it, "r" to read it.
  std::FILE *open(const char *mode) const { return std::fopen(path_.c_str(), mode); }

 private:
  std::string path_;
};

// The host's next line, without its line end; "" at the end of the file.
std::string nextLine(std::FILE *file) {
  char line[128];
  if (std::fgets(line, sizeof line, file) == nullptr) return "";
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// REGISTERNOTE from the command channel, as the host hands it over.
NoteList registerNote(const std::string &args) {
  std::string buffer = args;  // the handler tokenises it in place
  ConnInfo conn{};
  TimeUnits units{KY_DATE_FORMAT_SECONDS};
  RmtMsg msg{};
  msg.cmdName = "REGISTERNOTE";
  msg.cmdArgs = buffer.data();
  msg.conn = &conn;
  msg.timeUnits = &units;
  int32_t error = 0;
  int object = 0;
  NoteList list = KyNoteNewRmtMsgHdlr(&object, nullptr, &msg, &error);
  EXPECT_EQ(msg.ackStatus, MsgAck);
  return list;
}

using SectionTextMode = LeakCheckedTest;

// 0x1A ends a text-mode read on Windows: written as it stands, one message
// holding it made the section and every object after it unreadable.
TEST_F(SectionTextMode, AMessageWithCtrlZKeepsTheRestOfTheHostsFileReadable) {
  NoteList notes = registerNote(
      "1 \"abc\x1A"
      "def\"");
  ASSERT_NE(notes, nullptr);
  TextModeFile file;
  std::FILE *out = file.open("w");
  ASSERT_NE(out, nullptr);
  std::fputs("Object first\n\tBegin LblNotes\n", out);
  int32_t error = -1;
  KyGxNoteSave(notes, out, &error);
  EXPECT_EQ(error, 0);
  std::fputs("\tEnd LblNotes\nObject second\n", out);
  ASSERT_EQ(std::fclose(out), 0);

  std::FILE *in = file.open("r");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(nextLine(in), "Object first");
  NoteList back = KyGxNoteInit();
  error = -1;
  EXPECT_EQ(KyGxNoteLoad(in, back, &error), 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(dumpNotes(back), "#1 s=0 l=0 m=\"abc def\" i=null\n");
  EXPECT_EQ(nextLine(in), "") << "the rest of the END LBLNOTES line";
  EXPECT_EQ(nextLine(in), "Object second");
  std::fclose(in);
  KyGxNoteListFree(back, &error);
  KyGxNoteListFree(notes, &error);
}

}  // namespace
}  // namespace kygx::test
