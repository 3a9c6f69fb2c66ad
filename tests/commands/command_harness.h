// Drives the exported command handler as the host does: a note list built
// from seeds, a RmtMsg over a modifiable argument buffer, a ConnInfo with an
// optional redraw list, and renderings of everything the command leaves.
#ifndef KYGX_TESTS_COMMANDS_COMMAND_HARNESS_H
#define KYGX_TESTS_COMMANDS_COMMAND_HARNESS_H

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kygfxutil.h"
#include "note_description.h"
#include "note_dump.h"

namespace kygx::test {

// The object's notes before the command; nullopt: it has no note list.
using Seed = std::optional<std::vector<NoteDescription>>;
inline const Seed kNoList = std::nullopt;

// How the connection asks for redraws.
enum class Conn {
  kNow,      // redrawNow set, no redraw list
  kQueue,    // a redraw list, redrawNow clear
  kBoth,     // redrawNow set and a redraw list
  kNeither,  // neither
};

// ackStatus as the host leaves it before the call; neither result code.
inline constexpr int32_t kHostAck = 4242;

// One command and everything expected of it.
struct CommandRow {
  const char *label;
  Seed start;
  const char *command;
  std::string args;
  int32_t ack;             // MsgAck, MsgNack or kHostAck (untouched)
  std::string notes;       // dumpNotes of the result list ("null" for none)
  bool redraws;            // the redraw step ran
  std::string argsAfter;   // the argument buffer afterwards, each terminator as '|'
  std::string reply = "";  // renderReply; "" when neither member was touched
  Conn conn = Conn::kNow;
  bool formatted = false;  // ConnInfo.formatReplies
  int32_t dateFormat = KY_DATE_FORMAT_SECONDS;

  // This row over another connection.
  CommandRow over(Conn other) const {
    CommandRow row = *this;
    row.conn = other;
    return row;
  }
};

// The rows of one command's table, which share the command word and the
// connection and expect no reply: each row gives what differs, in
// CommandRow's order (label, start, args, ack, notes, redraws, argsAfter).
struct RowBuilder {
  const char *command;
  Conn conn = Conn::kNow;

  CommandRow operator()(const char *label, Seed start, std::string args, int32_t ack,
                        std::string notes, bool redraws, std::string argsAfter) const {
    return {.label = label,
            .start = std::move(start),
            .command = command,
            .args = std::move(args),
            .ack = ack,
            .notes = std::move(notes),
            .redraws = redraws,
            .argsAfter = std::move(argsAfter),
            .conn = conn};
  }
};

// One handler call with its host records. Releases the result list, the
// redraw list and any reply when destroyed.
class HostCommand {
 public:
  HostCommand(const Seed &start, const char *command, const std::string &args, Conn conn,
              bool formatted, int32_t dateFormat);
  explicit HostCommand(const CommandRow &row)
      : HostCommand(row.start, row.command, row.args, row.conn, row.formatted, row.dateFormat) {}
  ~HostCommand();
  HostCommand(const HostCommand &) = delete;
  HostCommand &operator=(const HostCommand &) = delete;

  // Calls KyNoteNewRmtMsgHdlr once for `target`; returns the list it returned.
  NoteList run(KyObject target = object());

  int32_t ack() const { return msg_.ackStatus; }
  NoteList startList() const { return start_; }
  NoteList resultList() const { return result_; }
  int32_t callerError() const { return callerError_; }
  // Each terminator shown as '|', over the original length plus one.
  std::string argsAfter() const;
  // The messages sent and the redraw list, e.g. "DrawGfx@0 AnimUpdateGfx@-2 / -".
  std::string redraw() const;
  // "text=..." and/or "lines=[a][b]" for the reply members written; releases
  // what it renders, as the host would. "" when neither was touched.
  std::string takeReply();
  // The redraw list, or null for connections without one.
  KyUtList redrawList() const { return conn_.redrawList; }

  static KyObject object();

 private:
  NoteList start_ = nullptr;
  NoteList result_ = nullptr;
  std::vector<char> args_;
  ConnInfo conn_{};
  TimeUnits units_{};
  RmtMsg msg_{};
  int32_t callerError_ = 0;
};

// What HostCommand::redraw() renders for a connection when the redraw step
// did or did not run.
std::string expectedRedraw(Conn conn, bool redraws);

// Runs one row and checks every outcome, and that the row leaks nothing.
void expectRow(const CommandRow &row);

}  // namespace kygx::test

#endif  // KYGX_TESTS_COMMANDS_COMMAND_HARNESS_H
