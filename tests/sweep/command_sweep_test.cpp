// Allocation-failure sweep of the command handler: every command form that
// allocates, with each of its allocations failing, answers MsgNack, does not
// redraw or reply, leaves the notes as they were (or as far as the command
// keeps after a failure), and leaks nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "alloc_sweep.h"
#include "kygfxutil.h"
#include "note_dump.h"
#include "sweep_lists.h"

namespace kygx::test {
namespace {

// Each constant is one whole dumpNotes line, newline included, so an expected list is built by
// joining them with a changed line in the place of one.
constexpr char kNote7[] = "#7 s=0 l=1 m=\"Ground contact\" i=[12.5..250,600..720.25]\n";
constexpr char kNote8[] = "#8 s=1 l=0 m=\"Signal lost\" i=null\n";
constexpr char kNote9[] = "#9 s=2 l=0 m=null i=[]\n";

std::string rich(const std::string &added = "") {
  return kRichDump + added;
}

struct CommandForm {
  const char *word;
  const char *args;
  bool startsWithList;  // richList(), or no list
  bool formatReplies;
  const char *notes;  // dumpNotes after a clean run, which answers MsgAck
  // What a failed run may leave besides the starting notes: what the command
  // keeps after a failure (a list or note it created, intervals it added).
  std::vector<std::string> partials;
};

// The table keeps pointers from c_str(), so the strings behind it are static and built before it;
// as plain locals they would be gone once the first call returned.
const std::vector<CommandForm> &commandForms() {
  static const std::string newNoteIntervals = rich("#20 s=0 l=0 m=null i=[1..2,3..4]\n");
  static const std::string note7More =
      "#7 s=0 l=1 m=\"Ground contact\" i=[12.5..250,600..720.25,5..6]\n" + std::string(kNote8) +
      kNote9;
  static const std::string fresh = rich("#20 s=0 l=0 m=\"Fresh\" i=null\n");
  static const std::string replaced =
      kNote7 + std::string("#8 s=1 l=0 m=\"Replaced\" i=null\n") + kNote9;
  static const std::string modified =
      "#7 s=0 l=1 m=\"Changed\" i=[12.5..250,600..720.25]\n" + std::string(kNote8) + kNote9;
  static const std::string note9Intervals =
      kNote7 + std::string(kNote8) + "#9 s=2 l=0 m=null i=[1..2,3..4]\n";
  static const std::string note8Intervals =
      kNote7 + std::string("#8 s=1 l=0 m=\"Signal lost\" i=[1..2,3..4]\n") + kNote9;
  // In `partials`, "" is a list without notes, while no list at all dumps as "null". For "20 2"
  // with the pairs 1..2 and 3..4, a failure may leave note 20 without an interval list, or with
  // 1..2 alone when the second pair fails.
  static const std::vector<CommandForm> forms = {
      {"SETNOTEINTERVAL",
       "20 2 \"1\" \"2\" \"3\" \"4\"",
       true,
       false,
       newNoteIntervals.c_str(),
       {rich("#20 s=0 l=0 m=null i=null\n"), rich("#20 s=0 l=0 m=null i=[1..2]\n")}},
      {"SETNOTEINTERVAL", "7 1 \"5\" \"6\"", true, false, note7More.c_str(), {}},
      {"SETNOTEINTERVAL",
       "20 1 \"1\" \"2\"",
       false,
       false,
       "#20 s=0 l=0 m=null i=[1..2]\n",
       {"", "#20 s=0 l=0 m=null i=null\n"}},
      {"SETNOTEINTERVAL", "20 0", false, false, "", {}},
      {"REGISTERNOTE", "20 \"Fresh\"", true, false, fresh.c_str(), {}},
      {"REGISTERNOTE", "8 \"Replaced\"", true, false, replaced.c_str(), {}},
      {"REGISTERNOTE", "20 \"Fresh\"", false, false, "#20 s=0 l=0 m=\"Fresh\" i=null\n", {""}},
      {"GETNUMNOTES", "", true, false, kRichDump, {}},
      {"GETNUMNOTES", "", true, true, kRichDump, {}},
      {"LABELNOTES", "ADD 20 \"Fresh\"", true, false, fresh.c_str(), {}},
      {"LABELNOTES", "ADD 20 \"Fresh\"", false, false, "#20 s=0 l=0 m=\"Fresh\" i=null\n", {""}},
      {"LABELNOTES", "MODIFY 7 \"Changed\"", true, false, modified.c_str(), {}},
      {"LABELNOTES",
       "INTERVALS 9 2 \"1\" \"2\" \"3\" \"4\"",
       true,
       false,
       note9Intervals.c_str(),
       {kNote7 + std::string(kNote8) + "#9 s=2 l=0 m=null i=[1..2]\n"}},
      {"LABELNOTES",
       "INTERVALS 8 2 \"1\" \"2\" \"3\" \"4\"",
       true,
       false,
       note8Intervals.c_str(),
       {kNote7 + std::string("#8 s=1 l=0 m=\"Signal lost\" i=[1..2]\n") + kNote9}},
      {"LABELNOTES", "DELETE ALL", false, false, "", {}},
  };
  return forms;
}

// The replies of one command, released as the host releases them.
struct Replies {
  std::string text;  // "null" when none
  std::vector<std::string> lines;
  bool hasLines = false;
};

// Empties the message: texts are copied out before their blocks are freed, so the checks can still
// read them after the host memory is gone. Both reply pointers end up cleared.
Replies takeReplies(RmtMsg &msg) {
  Replies replies;
  int32_t error = 0;
  replies.text = msg.replyText != nullptr ? msg.replyText : "null";
  KyUtMemFree(msg.replyText, &error);
  KyUtMemForget(&msg.replyText, sizeof msg.replyText, &error);
  if (msg.replyLines != nullptr) {
    replies.hasLines = true;
    KyUtListRewind(msg.replyLines, &error);
    while (auto *line = static_cast<char *>(KyUtListNext(msg.replyLines, &error))) {
      replies.lines.emplace_back(line);
      // Lines are freed one by one during the walk, before the list that held them.
      KyUtMemFree(line, &error);
    }
    KyUtListFree(msg.replyLines, &error);
    msg.replyLines = nullptr;
  }
  return replies;
}

class CommandSweep : public LeakCheckedTest {};

TEST_F(CommandSweep, FailedAllocationsAnswerMsgNackAndKeepOnlyWhatTheCommandKeeps) {
  int object = 0;  // the graphics object: only its address is used
  for (const CommandForm &form : commandForms()) {
    const std::string command = std::string(form.word) + " " + form.args +
                                (form.startsWithList ? "" : ", no list") +
                                (form.formatReplies ? ", formatted" : "");
    SCOPED_TRACE(command);
    const uint64_t points = sweepAllocations([&](SweepRun &run) {
      // Everything up to arm() allocates before the failure is set, so only the handler's own
      // attempts are counted and made to fail.
      NoteList list = form.startsWithList ? richList() : nullptr;
      const std::string before = dumpNotes(list);
      int32_t error = 0;
      KyUtList redrawList = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
      // ASSERT returns from the lambda only; the sweep goes on with its next run.
      ASSERT_NE(redrawList, nullptr);
      ConnInfo conn{};
      conn.redrawList = redrawList;
      conn.formatReplies = form.formatReplies ? 1 : 0;
      TimeUnits units{KY_DATE_FORMAT_SECONDS};
      // A new copy for each run, so that one run's changes to the text do not reach the next.
      std::string args = form.args;  // the handler writes into it
      RmtMsg msg{};
      msg.cmdName = form.word;
      msg.cmdArgs = args.data();
      msg.ackStatus = 0;
      msg.conn = &conn;
      msg.timeUnits = &units;
      // Clears what earlier runs sent, so that the count checked below is this run's.
      KyStandinClearSent();

      run.arm();
      NoteList result = KyNoteNewRmtMsgHdlr(&object, list, &msg, &error);
      run.disarm();

      // A list passed in must come back as the same one. Without one, the handler may return a
      // list it created, or null.
      if (list != nullptr) {
        EXPECT_EQ(result, list);
      }
      // Replies, redraw list and notes are all released before the outcome is checked, because the
      // clean run returns early and the sweep compares live blocks after every run.
      const Replies replies = takeReplies(msg);
      // Counted now, since the list is freed on the next line.
      const int32_t queued = KyUtListCount(redrawList, &error);
      KyUtListFree(redrawList, &error);
      // This also frees `list` when there was one, as `result` is then the same pointer.
      const std::string after = readAndFree(result);
      if (!run.failing()) {
        EXPECT_EQ(msg.ackStatus, MsgAck);
        EXPECT_EQ(after, form.notes);
        // The starting list holds three notes, so the plain reply is "3\n"; the formatted reply
        // puts a header line before the same text.
        if (std::strcmp(form.word, "GETNUMNOTES") == 0 && form.formatReplies) {
          EXPECT_EQ(replies.lines,
                    (std::vector<std::string>{"FORMAT 1 1 LabelNotes,NumNotes,KyCInt", "3\n"}));
        } else if (std::strcmp(form.word, "GETNUMNOTES") == 0) {
          EXPECT_EQ(replies.text, "3\n");
        }
        return;
      }
      EXPECT_EQ(msg.ackStatus, MsgNack);
      EXPECT_EQ(KyStandinSentCount(), 0u);
      EXPECT_EQ(queued, 0) << "a failed command queued a redraw";
      EXPECT_EQ(replies.text, "null");
      EXPECT_FALSE(replies.hasLines);
      // A failed run without a list may return null, which dumps as "null" and so equals `before`.
      // Other changes are accepted only when the whole dump matches one of the form's partial
      // results.
      const bool allowed = after == before || std::find(form.partials.begin(), form.partials.end(),
                                                        after) != form.partials.end();
      EXPECT_TRUE(allowed) << "left:\n" << after;
    });
    // With no points the failing runs would not happen and the form would pass untested. A form
    // that allocates nothing belongs in FormsWithoutAllocations.
    EXPECT_GT(points, 0u);
    std::printf("[ sweep    ] %s: %llu allocation points\n", command.c_str(),
                static_cast<unsigned long long>(points));
  }
}

// Command forms that allocate nothing on a list that exists: no failure can
// reach them, so each must take no allocation attempt.
TEST_F(CommandSweep, FormsWithoutAllocations) {
  const char *const forms[][2] = {
      {"SETALLNOTES", "ON"},
      {"SETNOTELABEL", "7 ON"},
      {"SETNOTE", "8 OFF"},
      {"REMOVENOTE", "8"},
      {"REMOVEALLNOTES", ""},
      {"LABELNOTES", "DELETE 7"},
      {"LABELNOTES", "DELETE ALL"},
      {"LABELNOTES", "SETSTATE ALL OFF"},
      {"LABELNOTES", "LABELSTATE 7 OFF"},
      {"LABELNOTES", "INTERVALS 7 CLEAR"},
      {"UNKNOWN", "7 ON"},
  };
  int object = 0;
  for (const auto &form : forms) {
    SCOPED_TRACE(std::string(form[0]) + " " + form[1]);
    // A new list for each form, since some of them remove or change notes.
    NoteList list = richList();
    ASSERT_NE(list, nullptr);
    int32_t error = 0;
    KyUtList redrawList = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
    ConnInfo conn{};
    conn.redrawList = redrawList;
    TimeUnits units{KY_DATE_FORMAT_SECONDS};
    std::string args = form[1];
    RmtMsg msg{};
    msg.cmdName = form[0];
    msg.cmdArgs = args.data();
    msg.conn = &conn;
    msg.timeUnits = &units;
    // Read after the set-up, whose own allocations must not count against the command.
    const uint64_t before = KyStandinAllocAttempts();
    // The same list must come back even from the forms that remove every note; it is then empty,
    // not destroyed, and is freed below.
    EXPECT_EQ(KyNoteNewRmtMsgHdlr(&object, list, &msg, &error), list);
    EXPECT_EQ(KyStandinAllocAttempts(), before);
    KyUtListFree(redrawList, &error);
    readAndFree(list);
  }
}

}  // namespace
}  // namespace kygx::test
