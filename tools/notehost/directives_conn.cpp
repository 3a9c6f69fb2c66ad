// conn, timeformat, scenario-epoch, time, blocks, fail-alloc and echo.
#include <string>

#include "directive_handlers.h"
#include "kystandin.h"
#include "text_format.h"

namespace notehost {

namespace {

// Reads on or off; false for any other word.
bool readSwitch(std::string_view word, bool &on) {
  // Returns before the assignment, so a bad word leaves the caller's value alone.
  if (word != "on" && word != "off") return false;
  on = word == "on";
  return true;
}

}  // namespace

std::string runConn(Session &session, const DirectiveArgs &args) {
  const std::string_view member = args.words[0];
  bool on = false;
  // The switch is read before the member is compared, so when both words are bad the fault names
  // this one. Nothing in the session has changed yet.
  if (!readSwitch(args.words[1], on)) return "expected on or off, not " + quoteText(args.words[1]);
  if (member == "now") {
    session.conn().redrawNow = on ? 1 : 0;
  } else if (member == "format") {
    session.conn().formatReplies = on ? 1 : 0;
  } else if (member == "queue") {
    // Unlike the two plain flags, this setting can fail, and the failure is reported as the line's
    // fault.
    if (!session.setRedrawQueue(on)) return "the host could not create the redraw list";
  } else {
    return "expected now, queue or format, not " + quoteText(member);
  }
  return {};
}

std::string runTimeFormat(Session &session, const DirectiveArgs &args) {
  const std::string_view format = args.words[0];
  if (format == "seconds") {
    session.timeUnits().dateFormat = KY_DATE_FORMAT_SECONDS;
  } else if (format == "iso8601") {
    session.timeUnits().dateFormat = KY_DATE_FORMAT_ISO8601;
  } else {
    return "expected seconds or iso8601, not " + quoteText(format);
  }
  return {};
}

std::string runScenarioEpoch(Session &, const DirectiveArgs &args) {
  // The call below needs a terminated string, which a view does not promise.
  const std::string epoch(args.words[0]);
  if (KyStandinSetScenarioEpoch(epoch.c_str()) != 0) {
    return "bad epoch " + quoteText(epoch) + " (an ISO-8601 UTC time expected)";
  }
  return {};
}

std::string runTime(Session &, const DirectiveArgs &args) {
  double time = 0;
  // The time is read into a local first, so a bad word leaves the animation time as it was.
  if (std::string fault = readSeconds(args.words[0], time); !fault.empty()) return fault;
  // This state is not held in the session; play and timeline write the same field, so the last of
  // them to run decides the time.
  KyUtAnimState()->currentTime = time;
  return {};
}

std::string runBlocks(Session &, const DirectiveArgs &) {
  Session::print("blocks=" + std::to_string(KyStandinLiveBlocks()));
  return {};
}

std::string runFailAlloc(Session &, const DirectiveArgs &args) {
  uint32_t n = 0;
  // 0 is accepted here, as the directive's usage entry says it stands for no failure.
  if (!parseUint32(args.words[0], n)) return "bad count " + quoteText(args.words[0]);
  KyStandinFailAlloc(n, KY_STANDIN_FAIL_ONCE);
  return {};
}

std::string runEcho(Session &, const DirectiveArgs &args) {
  Session::print(args.rest);
  return {};
}

}  // namespace notehost
