// The commands fuzz target's logic: a short sequence of remote note commands
// on one object's list, with an allocation failure at an input-chosen point.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "drivers.h"
#include "fail_point.h"
#include "findings.h"
#include "kygfxutil.h"
#include "kystandin.h"
#include "note_view.h"
#include "round_trip.h"

namespace kygx::fuzz {
namespace {

// The handler's command words; a name that begins with one is dispatched.
constexpr const char *kCommandWords[] = {
    "LABELNOTES", "SETNOTEINTERVAL", "SETALLNOTES", "SETNOTELABEL", "SETNOTE",
    "REMOVENOTE", "REMOVEALLNOTES",  "GETNUMNOTES", "REGISTERNOTE",
};

// The header's bytes.
constexpr std::size_t kFailByte =
    0;  // low 7 bits: failing attempt (0 none); high bit: from then on
// Other bits of this byte are ignored. With bit 0 clear the sequence starts from a null list.
constexpr std::size_t kSetupByte = 1;  // bit 0: the object starts with an empty list
constexpr std::size_t kEpochByte = 2;  // the epoch change, a signed byte
// The byte is unsigned, so the time runs from 0 to 63.75 seconds.
constexpr std::size_t kTimeByte = 3;   // the animation time for the retrieve, in quarter seconds

// A command record's connection flags.
constexpr uint8_t kRedrawNow = 1;
constexpr uint8_t kRedrawList = 2;
constexpr uint8_t kFormatReplies = 4;
constexpr uint8_t kIsoTimes = 8;

// The value the handler must leave in ackStatus for a word it does not know.
constexpr int32_t kAckUntouched = 0x5EED;

// The first line of a formatted reply must equal this text exactly.
constexpr char kFormatHeader[] = "FORMAT 1 1 LabelNotes,NumNotes,KyCInt";

// One parsed record. The name may be empty, and args is empty both without a space and with
// nothing after it.
struct Command {
  uint8_t flags = 0;
  std::string name;
  std::string args;
};

// Cuts the input at NUL bytes, the flags byte included in the scan. Bytes 01 "SETNOTE 5" 00 give
// flags 1, name "SETNOTE" and args "5". A flags byte of 0 therefore ends its own record with an
// empty name, so a named command that wants none of the four flags needs another bit set, such as
// 0x10. Input past kMaxCommands records is ignored.
std::vector<Command> splitCommands(const uint8_t *data, std::size_t size) {
  std::vector<Command> commands;
  std::size_t at = 0;
  while (at < size && commands.size() < kMaxCommands) {
    std::size_t end = at;
    while (end < size && data[end] != 0) ++end;
    Command command;
    command.flags = data[at];
    // For an empty record end equals at, and end - at - 1 would wrap to a huge length, hence the
    // guard.
    const std::string text(reinterpret_cast<const char *>(data) + at + 1,
                           end > at ? end - at - 1 : 0);
    // Only the first space separates; later ones stay in the arguments. Without a space substr
    // takes the whole text as the name.
    const std::size_t space = text.find(' ');
    command.name = text.substr(0, space);
    if (space != std::string::npos) command.args = text.substr(space + 1);
    commands.push_back(std::move(command));
    at = end + 1;
  }
  return commands;
}

// A prefix match, like the dispatch it models: "SETNOTEX" counts as known, while "SETNOT" and the
// empty name do not.
bool isCommandWord(const std::string &name) {
  for (const char *word : kCommandWords) {
    if (name.compare(0, std::strlen(word), word) == 0) return true;
  }
  return false;
}

bool startsWith(const std::string &name, const char *word) {
  return name.compare(0, std::strlen(word), word) == 0;
}

// Whether the argument text after a call holds only what the token rules
// write: terminators over delimiters and upper-cased letters.
bool onlyTokenWrites(const std::string &before, const char *after) {
  // Compares position by position, since the terminators written into the text would end a string
  // comparison early. `after` must have before.size() + 1 readable bytes. For example "a b" may
  // become "A", NUL, "b", but a changed digit fails.
  for (std::size_t i = 0; i < before.size(); ++i) {
    const char was = before[i];
    const char is = after[i];
    if (is == was) continue;
    if (is == '\0' && (was == ' ' || was == '\n' || was == '"')) continue;
    if (was >= 'a' && was <= 'z' && is == was - 'a' + 'A') continue;
    return false;
  }
  return after[before.size()] == '\0';
}

// The count text a reply must carry: "3\n" for three notes, "0\n" for a null list.
std::string countText(NoteList list) {
  int32_t error = 0;
  const int32_t count = list != nullptr ? KyUtListCount(list, &error) : 0;
  return std::to_string(count) + "\n";
}

// Runs one input against one object: start once, apply for each command, then query and finish. It
// has no destructor that frees the lists, so finish must be called, and the Findings it refers to
// must outlive it.
class Session {
 public:
  explicit Session(Findings &findings) : findings_(findings) {}

  void start(const uint8_t *header) {
    int32_t error = 0;
    if ((header[kSetupByte] & 1) != 0) {
      list_ = KyGxNoteInit();
      findings_.expect(list_ != nullptr, "KyGxNoteInit failed with no failure armed");
    }
    // Both lists are made before the failure is armed, so setup takes none of the counted
    // attempts. A first byte of 0x83 then fails the third attempt after this point and all later
    // ones.
    redrawList_ = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
    const uint32_t failing = header[kFailByte] & 0x7Fu;
    fail_.arm(failing,
              (header[kFailByte] & 0x80u) != 0 ? KY_STANDIN_FAIL_FROM_THEN : KY_STANDIN_FAIL_ONCE);
  }

  // Sends one command to the handler and checks what it left in the message, the argument text,
  // the notes and the sent log. The resulting list carries over to the next command.
  void apply(const Command &command) {
    // The handler writes into the argument text: a block of exactly its size.
    char *args = static_cast<char *>(std::malloc(command.args.size() + 1));
    if (!findings_.expect(args != nullptr, "no memory for the argument text")) return;
    std::memcpy(args, command.args.c_str(), command.args.size() + 1);

    ConnInfo conn{};
    conn.redrawNow = (command.flags & kRedrawNow) != 0 ? 1 : 0;
    conn.redrawList = (command.flags & kRedrawList) != 0 ? redrawList_ : nullptr;
    conn.formatReplies = (command.flags & kFormatReplies) != 0 ? 1 : 0;
    TimeUnits units{(command.flags & kIsoTimes) != 0 ? KY_DATE_FORMAT_ISO8601
                                                     : KY_DATE_FORMAT_SECONDS};
    RmtMsg msg{};
    msg.cmdName = command.name.c_str();
    msg.cmdArgs = args;
    msg.ackStatus = kAckUntouched;
    msg.conn = &conn;
    msg.timeUnits = &units;

    // A null list renders as "null", so a list created by an unknown word also shows up as a
    // change.
    const std::string before = render(viewNotes(list_));
    // The attempt count and the empty sent log mark the start of this command; otherwise the
    // checks below would blame it for earlier failures and messages.
    const uint64_t attemptsBefore = KyStandinAllocAttempts();
    KyStandinClearSent();
    int32_t error = 0;
    NoteList result = KyNoteNewRmtMsgHdlr(&object_, list_, &msg, &error);
    const bool struck = fail_.struckSince(attemptsBefore);

    // A null list may be replaced by one the handler made, but an existing list must come back as
    // the same pointer.
    findings_.expect(list_ == nullptr || result == list_,
                     "the handler replaced the object's note list");
    // Stored even when the command is rejected, so that finish frees whatever list came back.
    list_ = result;
    const std::string after = render(viewNotes(list_));
    findings_.expectThat(onlyTokenWrites(command.args, args), [&] {
      return "the argument text holds more than terminators and upper-cased keywords: " +
             command.name + " " + command.args;
    });

    if (!isCommandWord(command.name)) {
      findings_.expect(msg.ackStatus == kAckUntouched, "an unknown word changed ackStatus");
      findings_.expect(after == before, "an unknown word changed the notes");
      findings_.expect(KyStandinSentCount() == 0, "an unknown word redrew");
    } else {
      findings_.expect(msg.ackStatus == MsgAck || msg.ackStatus == MsgNack,
                       "ackStatus is neither MsgAck nor MsgNack");
      // Checked in one direction only: MsgNack without a failed allocation is accepted, since the
      // arguments may be malformed.
      findings_.expectThat(!struck || msg.ackStatus == MsgNack, [&] {
        return "a failed allocation did not give MsgNack: " + command.name + " " + command.args;
      });
    }
    checkRedraw(conn, msg.ackStatus);
    // Needs the updated list_ for the expected count, and must run before releaseReplies frees the
    // texts it reads.
    checkReplies(command, msg);
    releaseReplies(msg);
    std::free(args);
  }

  // The host's drawing and epoch calls on the list.
  void query(const uint8_t *header) {
    // A byte of 10 sets the time to 2.5. The failure point is still armed during these calls, so a
    // null display text is no finding.
    KyUtAnimState()->currentTime = header[kTimeByte] * 0.25;
    int32_t error = 0;
    char *text = KyGxNoteRetrieve(list_, &error);
    const bool shown = text != nullptr;
    if (shown) {
      findings_.expect(text[0] == ' ' && text[1] == '\n',
                       "a display text does not begin with a space and a line end");
      KyUtMemFree(text, &error);
      KyUtMemForget(&text, sizeof text, &error);
    }
    const int32_t suppress = KyGxNoteSupressLabel();
    findings_.expect(suppress == 0 || suppress == 1, "KyGxNoteSupressLabel is not 0 or 1");
    if (!shown) findings_.expect(suppress == 0, "a label suppressed with nothing shown");
    const int32_t inquire = KyGxNoteInquireDraw(list_, &error);
    findings_.expect(inquire == 0 || inquire == 1, "KyGxNoteInquireDraw is not 0 or 1");
    // The cast makes 0xFF a shift of -1. The shifted list is the one that finish saves and reads
    // back.
    KyGxNoteUpdateEpoch(list_, static_cast<int8_t>(header[kEpochByte]), &error);
  }

  void finish() {
    // checkRoundTrip allocates lists of its own, and a failure striking there would be reported as
    // a finding.
    FailPoint::disarm();
    if (list_ != nullptr) checkRoundTrip(list_, findings_);
    int32_t error = 0;
    KyGxNoteListFree(list_, &error);
    list_ = nullptr;
    if (redrawList_ != nullptr) KyUtListFree(redrawList_, &error);
    redrawList_ = nullptr;
    KyStandinClearSent();
  }

 private:
  // Accepts redrawNow with nothing sent, but any message requires MsgAck and exactly the two
  // expected ones in order.
  void checkRedraw(const ConnInfo &conn, int32_t ack) {
    const std::size_t sent = KyStandinSentCount();
    if (conn.redrawNow == 0) {
      findings_.expect(sent == 0, "a message was sent without redrawNow");
    } else if (sent != 0) {
      findings_.expect(ack == MsgAck, "a rejected command redrew");
      const KyStandinSentMsg *draw = KyStandinSent(0);
      const KyStandinSentMsg *update = KyStandinSent(1);
      // The count is tested first, so the short circuit keeps draw from being dereferenced unless
      // two messages were sent.
      findings_.expect(sent == 2 && std::strcmp(draw->name, "DrawGfx") == 0 &&
                           draw->scope == KY_OM_SCOPE_OBJECT && update != nullptr &&
                           std::strcmp(update->name, "AnimUpdateGfx") == 0 &&
                           update->scope == KY_OM_SCOPE_ANIMATION,
                       "the immediate redraw is not DrawGfx then AnimUpdateGfx");
    }
    // The redraw list is kept for the whole session, so a key queued again by a later command is
    // caught too.
    int32_t error = 0;
    findings_.expect(KyUtListCount(redrawList_, &error) <= 1,
                     "the object's redraw key was queued twice");
  }

  // Only an acknowledged GETNUMNOTES may set a reply, in exactly one of two forms: the count as
  // text, or the header and the count as lines.
  void checkReplies(const Command &command, const RmtMsg &msg) {
    const bool counted = startsWith(command.name, "GETNUMNOTES") && msg.ackStatus == MsgAck;
    if (!counted) {
      findings_.expect(msg.replyText == nullptr && msg.replyLines == nullptr,
                       "a reply was set by a command that gives none, or after a failure");
      return;
    }
    const std::string count = countText(list_);
    if ((command.flags & kFormatReplies) == 0) {
      findings_.expect(msg.replyLines == nullptr, "a plain reply set reply lines");
      // Comparing with a std::string compares the characters, not the pointers.
      findings_.expect(msg.replyText != nullptr && msg.replyText == count,
                       "the plain GETNUMNOTES reply is not the count text");
      return;
    }
    findings_.expect(msg.replyText == nullptr, "a formatted reply set the reply text");
    int32_t error = 0;
    std::vector<std::string> lines;
    // With null reply lines the vector stays empty, and the size test below reports it before any
    // element is read.
    if (msg.replyLines != nullptr) {
      KyUtListRewind(msg.replyLines, &error);
      while (const auto *line = static_cast<const char *>(KyUtListNext(msg.replyLines, &error))) {
        lines.emplace_back(line);
      }
    }
    findings_.expect(lines.size() == 2 && lines[0] == kFormatHeader && lines[1] == count,
                     "the formatted GETNUMNOTES reply is not the header and the count text");
  }

  // Frees the replies as the host does: the text, and each line, then the
  // line list, which releases nothing itself.
  static void releaseReplies(RmtMsg &msg) {
    int32_t error = 0;
    if (msg.replyText != nullptr) {
      KyUtMemFree(msg.replyText, &error);
      KyUtMemForget(&msg.replyText, sizeof msg.replyText, &error);
    }
    if (msg.replyLines != nullptr) {
      // checkReplies may have left the cursor at the end, so the walk has to start over.
      KyUtListRewind(msg.replyLines, &error);
      while (void *line = KyUtListNext(msg.replyLines, &error)) KyUtMemFree(line, &error);
      KyUtListFree(msg.replyLines, &error);
      msg.replyLines = nullptr;
    }
  }

  Findings &findings_;
  FailPoint fail_;
  // Null until start or a handler call supplies a list; owned here until finish.
  NoteList list_ = nullptr;
  KyUtList redrawList_ = nullptr;
  int object_ = 0;  // the graphics object: only its address is used
};

}  // namespace

// Input shorter than the header counts as no finding. The block and mismatch counts are compared
// with their values at entry, so what earlier runs left does not matter.
std::string runCommandSequence(const uint8_t *data, std::size_t size) {
  if (size < kCommandHeaderSize) return {};
  const std::size_t liveAtStart = KyStandinLiveBlocks();
  const uint64_t mismatchesAtStart = KyStandinForgetMismatches();
  Findings findings;
  {
    Session session(findings);
    session.start(data);
    for (const Command &command :
         splitCommands(data + kCommandHeaderSize, size - kCommandHeaderSize)) {
      session.apply(command);
    }
    session.query(data);
    session.finish();
  }
  // Valid only after finish has released both lists; until then their blocks would count as
  // leaked.
  findings.expect(KyStandinLiveBlocks() == liveAtStart, "stand-in blocks leaked");
  findings.expect(KyStandinForgetMismatches() == mismatchesAtStart,
                  "a KyUtMemForget did not follow the release of its variable's block");
  return findings.first();
}

}  // namespace kygx::fuzz
