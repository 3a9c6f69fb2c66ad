// The handlers of the directives, one group per file, and what they share.
#ifndef NOTEHOST_DIRECTIVE_HANDLERS_H
#define NOTEHOST_DIRECTIVE_HANDLERS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session.h"

namespace notehost {

// The words of a directive after its name, already counted against what it
// takes, and for a directive that takes one, the text after them.
struct DirectiveArgs {
  std::vector<std::string_view> words;
  std::string_view rest;
};

// A handler checks its words first and acts only when all are good. Returns
// an empty text, or what was faulty.
using DirectiveHandler = std::string (*)(Session &, const DirectiveArgs &);

// The fault of a word that cannot name an object; empty when it can.
std::string checkObjectName(std::string_view word);

// The fault of a word that is not a time in seconds; empty (and `time` set)
// when it is one.
std::string readSeconds(std::string_view word, double &time);

// "error=N": the caller's error word as an export left it.
std::string errorWord(int32_t error);

// Gives the object a note list when it has none, as a host does before
// reading a section or adding a note.
void ensureList(Session &session, HostObject &object);

// directives_conn.cpp: connection, time settings and the stand-in's controls.
std::string runConn(Session &session, const DirectiveArgs &args);
std::string runTimeFormat(Session &session, const DirectiveArgs &args);
std::string runScenarioEpoch(Session &session, const DirectiveArgs &args);
std::string runTime(Session &session, const DirectiveArgs &args);
std::string runBlocks(Session &session, const DirectiveArgs &args);
std::string runFailAlloc(Session &session, const DirectiveArgs &args);
std::string runEcho(Session &session, const DirectiveArgs &args);

// directives_send.cpp: the remote command channel.
std::string runSend(Session &session, const DirectiveArgs &args);
std::string runArgs(Session &session, const DirectiveArgs &args);

// directives_notes.cpp: the note list exports.
std::string runShow(Session &session, const DirectiveArgs &args);
std::string runInquire(Session &session, const DirectiveArgs &args);
std::string runShift(Session &session, const DirectiveArgs &args);
std::string runAdd(Session &session, const DirectiveArgs &args);
std::string runDump(Session &session, const DirectiveArgs &args);
std::string runFree(Session &session, const DirectiveArgs &args);

// directives_files.cpp: the note section in files.
std::string runSave(Session &session, const DirectiveArgs &args);
std::string runLoad(Session &session, const DirectiveArgs &args);
std::string runOldLoad(Session &session, const DirectiveArgs &args);

// directives_playback.cpp: the animation time played across a range.
std::string runPlay(Session &session, const DirectiveArgs &args);
std::string runTimeline(Session &session, const DirectiveArgs &args);

}  // namespace notehost

#endif  // NOTEHOST_DIRECTIVE_HANDLERS_H
