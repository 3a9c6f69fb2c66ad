/*
 * Plays the host's side of one remote command and turns the outcome into short texts that a test
 * can compare. The HostCommand constructor fills the message, connection and time records with
 * known values, run makes the call and checks that the host's own fields are unchanged, and the
 * rendering methods read the same records afterwards. run first clears the log of sent messages,
 * so redraw describes the latest call only. takeReply releases what it renders, so a reply can be
 * read once. expectRow joins these steps for a table row and compares the count of live host
 * blocks around them.
 */
#include "command_harness.h"

namespace kygx::test {
namespace {

// Sentinels in the reply members: a command that writes neither leaves them.
char replyTextSentinel[] = "untouched";
// Only the address of this int matters: it is a non-null pointer that no real list can have, and
// it is compared but never used as a list.
int replyLinesTarget = 0;
KyUtList replyLinesSentinel() {
  return reinterpret_cast<KyUtList>(&replyLinesTarget);
}

// The object the commands address; the host never lets the plug-in look in.
int objectTarget = 0;

// The caller's error word before the call: the handler never writes it.
constexpr int32_t kCallerErrorBefore = 0x5EED;
constexpr intptr_t kHostWordBefore = 0x77;

// A seed without a value means no list at all and gives null; a seed holding an empty vector must
// still give a list.
NoteList buildNotes(const Seed &seed) {
  if (!seed) return nullptr;
  NoteList list = makeNoteList(*seed);
  EXPECT_NE(list, nullptr) << "the starting notes could not be built";
  return list;
}

}  // namespace

KyObject HostCommand::object() {
  return &objectTarget;
}

HostCommand::HostCommand(const Seed &start, const char *command, const std::string &args, Conn conn,
                         bool formatted, int32_t dateFormat)
    : start_(buildNotes(start)), args_(args.begin(), args.end()) {
  // The terminator ends the C string for the handler and appears as the last '|' in argsAfter.
  args_.push_back('\0');
  conn_.redrawNow = conn == Conn::kNow || conn == Conn::kBoth ? 1 : 0;
  if (conn == Conn::kQueue || conn == Conn::kBoth) {
    int32_t error = 0;
    conn_.redrawList = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
    EXPECT_NE(conn_.redrawList, nullptr);
  }
  conn_.formatReplies = formatted ? 1 : 0;
  units_.dateFormat = dateFormat;
  msg_.cmdName = command;
  // The message points into the vector's storage, so args_ must not grow from here on.
  msg_.cmdArgs = args_.data();
  msg_.hostWord = kHostWordBefore;
  msg_.ackStatus = kHostAck;
  msg_.replyLines = replyLinesSentinel();
  msg_.replyText = replyTextSentinel;
  msg_.conn = &conn_;
  msg_.timeUnits = &units_;
  callerError_ = kCallerErrorBefore;
  // Lets the destructor release the starting notes even if run is never called.
  result_ = start_;
}

HostCommand::~HostCommand() {
  takeReply();
  int32_t error = 0;
  KyGxNoteListFree(result_, &error);
  // The two pointers are usually the same list, which must not be freed twice.
  if (result_ != start_) KyGxNoteListFree(start_, &error);  // a list the handler dropped
  if (conn_.redrawList != nullptr) KyUtListFree(conn_.redrawList, &error);  // keys: the host's
}

NoteList HostCommand::run(KyObject target) {
  KyStandinClearSent();
  result_ = KyNoteNewRmtMsgHdlr(target, start_, &msg_, &callerError_);
  EXPECT_EQ(msg_.hostWord, kHostWordBefore);
  EXPECT_EQ(msg_.conn, &conn_);
  EXPECT_EQ(msg_.timeUnits, &units_);
  // Only an object that began without a list may come back with a different one.
  if (start_ != nullptr) {
    EXPECT_EQ(result_, start_) << "a list the object had was replaced";
  }
  return result_;
}

std::string HostCommand::argsAfter() const {
  std::string out(args_.begin(), args_.end());
  // Terminators written inside the buffer would be invisible in a comparison; a buffer holding 5,
  // a terminator, Hi and a terminator reads "5|Hi|".
  for (char &c : out) {
    if (c == '\0') c = '|';
  }
  return out;
}

std::string HostCommand::redraw() const {
  std::string out;
  for (std::size_t i = 0; i < KyStandinSentCount(); ++i) {
    const KyStandinSentMsg *sent = KyStandinSent(i);
    if (!out.empty()) out += " ";
    out += sent->name;
    out += "@";
    out += std::to_string(sent->scope);  // piece by piece: GCC 12 -Wrestrict at -O3
    if (sent->object != object() || sent->data != nullptr) out += "(wrong object or data)";
  }
  out += " / ";
  if (conn_.redrawList == nullptr) return out + "-";
  int32_t error = 0;
  void *key = KyUtOMRedrawKey(object(), &error);
  out += "[";
  KyUtListRewind(conn_.redrawList, &error);
  bool first = true;
  while (void *element = KyUtListNext(conn_.redrawList, &error)) {
    if (!first) out += ",";
    first = false;
    // Keys are compared by address, so the host must give the same key for the same object each
    // time.
    out += element == key ? "key" : "other";
  }
  return out + "]";
}

std::string HostCommand::takeReply() {
  std::string out;
  int32_t error = 0;
  // The pointer is compared, not the text, so a handler that stores null is still noticed and
  // shows as "text=null".
  if (msg_.replyText != replyTextSentinel) {
    out += "text=";
    out += msg_.replyText != nullptr ? msg_.replyText : "null";
    KyUtMemFree(msg_.replyText, &error);
    // Putting the sentinel back makes a second call, such as the destructor's, find nothing to
    // render or free.
    msg_.replyText = replyTextSentinel;
  }
  if (msg_.replyLines != replyLinesSentinel()) {
    if (!out.empty()) out += " ";
    out += "lines=";
    if (msg_.replyLines != nullptr) {
      // No release callback: the lines are freed one by one, then the list.
      KyUtListRewind(msg_.replyLines, &error);
      while (auto *line = static_cast<char *>(KyUtListNext(msg_.replyLines, &error))) {
        out += "[";
        out += line;
        out += "]";
        KyUtMemFree(line, &error);
      }
      // The list still holds pointers to freed lines here; that is harmless only because it has no
      // release callback to pass them to.
      KyUtListFree(msg_.replyLines, &error);
    }
    msg_.replyLines = replyLinesSentinel();
  }
  return out;
}

std::string expectedRedraw(Conn conn, bool redraws) {
  // Each entry is a message name and its scope, in the order of sending, as redraw writes them.
  const std::string now = redraws ? "DrawGfx@0 AnimUpdateGfx@-2" : "";
  switch (conn) {
    case Conn::kNow:
      return now + " / -";
    case Conn::kBoth:
      return now + " / []";  // the list is not touched
    case Conn::kQueue:
      return redraws ? " / [key]" : " / []";
    case Conn::kNeither:
      break;
  }
  return " / -";
}

void expectRow(const CommandRow &row) {
  SCOPED_TRACE(std::string(row.label) + ": " + row.command + " '" + row.args + "'");
  // Taken before the inner block and compared after it, when the destructor has released the lists
  // and any reply, so whatever remains was leaked.
  const std::size_t liveBefore = KyStandinLiveBlocks();
  {
    HostCommand call(row);
    const NoteList result = call.run();
    EXPECT_EQ(call.ack(), row.ack);
    EXPECT_EQ(dumpNotes(result), row.notes);
    EXPECT_EQ(call.redraw(), expectedRedraw(row.conn, row.redraws));
    EXPECT_EQ(call.argsAfter(), row.argsAfter);
    EXPECT_EQ(call.takeReply(), row.reply);
    EXPECT_EQ(call.callerError(), kCallerErrorBefore);
  }
  EXPECT_EQ(KyStandinLiveBlocks(), liveBefore) << "the row leaked host blocks";
}

}  // namespace kygx::test
