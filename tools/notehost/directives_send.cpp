// send and args: one note command through the plug-in's handler, as the
// host's remote command channel delivers it.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "directive_handlers.h"
#include "kystandin.h"
#include "text_format.h"

namespace notehost {

namespace {

std::string ackWord(int32_t ackStatus) {
  if (ackStatus == MsgAck) return "ack";
  if (ackStatus == MsgNack) return "nack";
  if (ackStatus == 0) return "unset";
  return "ackStatus=" + std::to_string(ackStatus);
}

std::string listWord(NoteList list) {
  if (list == nullptr) return "list=null";
  int32_t error = 0;
  return "list=" + std::to_string(KyUtListCount(list, &error));
}

// True when the redraw list holds the object's key.
bool isQueued(const ConnInfo &conn, KyObject object) {
  if (conn.redrawList == nullptr) return false;
  int32_t error = 0;
  void *key = KyUtOMRedrawKey(object, &error);
  return key != nullptr && KyUtListFind(key, conn.redrawList, &error) != nullptr;
}

// What the handler did to redraw the object: "now" for exactly the two
// messages of an immediate redraw, "queued" when the object's key joined the
// redraw list, "none", or the messages it sent otherwise.
std::string redrawWord(KyObject object, bool queuedBefore, bool queuedAfter) {
  const std::size_t count = KyStandinSentCount();
  auto sentIs = [object](std::size_t index, int32_t scope, const char *name) {
    const KyStandinSentMsg *sent = KyStandinSent(index);
    return sent != nullptr && sent->object == object && sent->scope == scope &&
           sent->data == nullptr && std::strcmp(sent->name, name) == 0;
  };
  const bool newlyQueued = queuedAfter && !queuedBefore;
  if (count == 0) return newlyQueued ? "redraw=queued" : "redraw=none";
  if (count == 2 && !newlyQueued && sentIs(0, KY_OM_SCOPE_OBJECT, "DrawGfx") &&
      sentIs(1, KY_OM_SCOPE_ANIMATION, "AnimUpdateGfx")) {
    return "redraw=now";
  }
  std::string word = "redraw=other:";
  for (std::size_t i = 0; i < count; ++i) {
    const KyStandinSentMsg *sent = KyStandinSent(i);
    if (i > 0) word += ',';
    word += std::string(sent->name) + "/" + std::to_string(sent->scope);
  }
  if (newlyQueued) word += "+queued";
  return word;
}

// The reply lines, quoted and joined; releases each line and the list.
std::string takeReplyLines(KyUtList lines) {
  int32_t error = 0;
  std::vector<char *> texts;
  KyUtListRewind(lines, &error);
  for (void *line = KyUtListNext(lines, &error); line != nullptr;
       line = KyUtListNext(lines, &error)) {
    texts.push_back(static_cast<char *>(line));
  }
  std::string word = " lines=[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) word += ',';
    word += quoteText(texts[i]);
    KyUtMemFree(texts[i], &error);
  }
  KyUtListFree(lines, &error);  // made without a release callback: frees the list only
  return word + "]";
}

}  // namespace

std::string runSend(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  HostObject &object = session.object(args.words[0]);
  const std::string command(args.words[1]);
  const std::string text = decodeEscapes(args.rest);

  std::vector<char> &buffer = session.lastArgs();
  buffer.assign(text.begin(), text.end());
  buffer.push_back('\0');

  RmtMsg msg{};
  msg.cmdName = command.c_str();
  msg.cmdArgs = buffer.data();
  msg.ackStatus = 0;
  msg.conn = &session.conn();
  msg.timeUnits = &session.timeUnits();

  KyObject handle = &object;
  const bool queuedBefore = isQueued(session.conn(), handle);
  KyStandinClearSent();
  int32_t error = 0;
  object.notes = session.api().KyNoteNewRmtMsgHdlr(handle, object.notes, &msg, &error);
  const bool queuedAfter = isQueued(session.conn(), handle);

  std::string line = ackWord(msg.ackStatus) + " " + listWord(object.notes) + " " +
                     redrawWord(handle, queuedBefore, queuedAfter);
  KyStandinClearSent();
  if (msg.replyText != nullptr) {
    line += " reply=" + quoteText(msg.replyText);
    KyUtMemFree(msg.replyText, &error);
  }
  if (msg.replyLines != nullptr) line += takeReplyLines(msg.replyLines);
  Session::print(line);
  return {};
}

std::string runArgs(Session &session, const DirectiveArgs &) {
  const std::vector<char> &buffer = session.lastArgs();
  // The original length: the buffer holds the text and one terminator.
  const std::string_view text(buffer.data(), buffer.size() - 1);
  Session::print("args=" + quoteText(text));
  return {};
}

}  // namespace notehost
