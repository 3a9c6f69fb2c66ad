#include "directives.h"

#include <array>
#include <cstddef>

#include "directive_handlers.h"
#include "script_words.h"
#include "text_format.h"

namespace notehost {

namespace {

struct Directive {
  std::string_view name;
  std::string_view usage;  // shown when the words are wrong
  std::size_t words;       // words after the name
  bool takesRest;          // the text after those words belongs to it too
  DirectiveHandler run;
};

constexpr std::array kDirectives{
    Directive{"conn", "conn now|queue|format on|off", 2, false, runConn},
    Directive{"timeformat", "timeformat seconds|iso8601", 1, false, runTimeFormat},
    Directive{"scenario-epoch", "scenario-epoch ISO8601", 1, false, runScenarioEpoch},
    Directive{"time", "time SECONDS", 1, false, runTime},
    Directive{"send", "send OBJ WORD[ ARGS]", 2, true, runSend},
    Directive{"args", "args", 0, false, runArgs},
    Directive{"show", "show OBJ", 1, false, runShow},
    Directive{"inquire", "inquire OBJ", 1, false, runInquire},
    Directive{"shift", "shift OBJ SECONDS", 2, false, runShift},
    Directive{"add", "add OBJ", 1, false, runAdd},
    Directive{"dump", "dump OBJ", 1, false, runDump},
    Directive{"save", "save OBJ PATH", 2, false, runSave},
    Directive{"load", "load OBJ PATH", 2, false, runLoad},
    Directive{"oldload", "oldload OBJ PATH", 2, false, runOldLoad},
    Directive{"free", "free OBJ", 1, false, runFree},
    Directive{"play", "play OBJ FROM TO STEP", 4, false, runPlay},
    Directive{"timeline", "timeline OBJ FROM TO STEP", 4, false, runTimeline},
    Directive{"blocks", "blocks", 0, false, runBlocks},
    Directive{"fail-alloc", "fail-alloc N", 1, false, runFailAlloc},
    Directive{"echo", "echo TEXT", 0, true, runEcho},
};

const Directive *findDirective(std::string_view name) {
  for (const Directive &directive : kDirectives) {
    if (directive.name == name) return &directive;
  }
  return nullptr;
}

}  // namespace

std::string checkObjectName(std::string_view word) {
  if (isObjectName(word)) return {};
  return "bad object name " + quoteText(word) + " (letters, digits, _ - . only)";
}

std::string readSeconds(std::string_view word, double &time) {
  if (parseTime(word, time)) return {};
  return "bad time " + quoteText(word) + " (seconds expected)";
}

std::string runDirective(Session &session, std::string_view line) {
  Words words(line);
  const std::string_view name = words.next();
  const Directive *directive = findDirective(name);
  if (directive == nullptr) return "unknown directive " + quoteText(name);

  DirectiveArgs args;
  for (std::size_t i = 0; i < directive->words; ++i) {
    const std::string_view word = words.next();
    if (word.empty()) return "expected: " + std::string(directive->usage);
    args.words.push_back(word);
  }
  if (directive->takesRest) {
    args.rest = words.restAfterOneBlank();
  } else if (!words.atEnd()) {
    return "expected: " + std::string(directive->usage);
  }
  return directive->run(session, args);
}

}  // namespace notehost
