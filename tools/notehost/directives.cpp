/*
 * Turns one script line into a handler call. A constant table gives each directive its usage, word
 * count and handler, and both the dispatcher and the help list read it, so a new entry reaches
 * both. The dispatcher looks the name up and checks the word count before it calls the handler,
 * which is why handlers index their words without a size check. A fault travels back as a
 * non-empty text. The other functions here are helpers that the handlers share.
 */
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
  std::string_view usage;  // shown when the words are wrong, and by help
  std::string_view what;   // what it does, in help's list
  // The exact count, or the least one when takesRest is set. A handler may index args.words only
  // below this number.
  std::size_t words;       // words after the name
  bool takesRest;          // the text after those words belongs to it too
  DirectiveHandler run;
};

// Declared ahead because the table takes its address, while its body reads the table through
// directiveList.
std::string runHelp(Session &, const DirectiveArgs &);

constexpr std::array kDirectives{
    Directive{"conn", "conn now|queue|format on|off",
              "redraw at once, queue redraws, or format replies", 2, false, runConn},
    Directive{"timeformat", "timeformat seconds|iso8601", "how commands give times", 1, false,
              runTimeFormat},
    Directive{"scenario-epoch", "scenario-epoch ISO8601", "the epoch of ISO 8601 times", 1, false,
              runScenarioEpoch},
    Directive{"time", "time SECONDS", "set the animation time", 1, false, runTime},
    Directive{"send", "send OBJ WORD[ ARGS]", "one note command to the object", 2, true, runSend},
    Directive{"args", "args", "the last argument text as the handler left it", 0, false, runArgs},
    Directive{"show", "show OBJ", "the text shown with the object, and its label flag", 1, false,
              runShow},
    Directive{"inquire", "inquire OBJ", "whether the notes depend on the time", 1, false,
              runInquire},
    Directive{"shift", "shift OBJ SECONDS", "move every interval by an epoch change", 2, false,
              runShift},
    Directive{"add", "add OBJ", "append a new note", 1, false, runAdd},
    Directive{"dump", "dump OBJ", "the object's notes (calls no export)", 1, false, runDump},
    Directive{"save", "save OBJ PATH", "write the note section into a new file", 2, false, runSave},
    Directive{"load", "load OBJ PATH", "read the note section from a file", 2, false, runLoad},
    Directive{"oldload", "oldload OBJ PATH", "the same through the older reader", 2, false,
              runOldLoad},
    Directive{"free", "free OBJ", "destroy the object's note list", 1, false, runFree},
    Directive{"play", "play OBJ FROM TO STEP", "show the object at each step", 4, false, runPlay},
    Directive{"timeline", "timeline OBJ FROM TO STEP", "the same steps drawn as a chart", 4, false,
              runTimeline},
    Directive{"blocks", "blocks", "the stand-in's live blocks", 0, false, runBlocks},
    Directive{"fail-alloc", "fail-alloc N", "make the Nth allocation from now fail (0: none)", 1,
              false, runFailAlloc},
    Directive{"echo", "echo TEXT", "print the text", 0, true, runEcho},
    Directive{"help", "help", "this list", 0, false, runHelp},
};

// Names must match exactly, case included. Null means that no entry has the name.
const Directive *findDirective(std::string_view name) {
  for (const Directive &directive : kDirectives) {
    if (directive.name == name) return &directive;
  }
  return nullptr;
}

std::string runHelp(Session &, const DirectiveArgs &) {
  Session::print(directiveList());
  return {};
}

}  // namespace

std::string directiveList() {
  constexpr std::size_t kUsageColumn = 30;  // the descriptions start here
  std::string list;
  for (std::size_t i = 0; i < kDirectives.size(); ++i) {
    const Directive &directive = kDirectives[i];
    if (i != 0) list += '\n';
    list += directive.usage;
    // Pads the usage to the column: "args" has 4 characters and gets 26 blanks. A usage of 30
    // characters or more still gets one blank, so it never runs into the description.
    list.append(kUsageColumn > directive.usage.size() ? kUsageColumn - directive.usage.size() : 1,
                ' ');
    list += directive.what;
  }
  return list;
}

std::string checkObjectName(std::string_view word) {
  if (isObjectName(word)) return {};
  return "bad object name " + quoteText(word) + " (letters, digits, _ - . only)";
}

std::string readSeconds(std::string_view word, double &time) {
  if (parseTime(word, time)) return {};
  return "bad time " + quoteText(word) + " (seconds expected)";
}

std::string errorWord(int32_t error) {
  return "error=" + std::to_string(error);
}

// A list that is already there is kept. Once runFree has cleared the pointer, the next call here
// creates a new list.
void ensureList(Session &session, HostObject &object) {
  if (object.notes == nullptr) object.notes = session.api().KyGxNoteInit();
}

std::string runDirective(Session &session, std::string_view line) {
  Words words(line);
  const std::string_view name = words.next();
  const Directive *directive = findDirective(name);
  if (directive == nullptr) return "unknown directive " + quoteText(name);

  // The arguments are views, not copies, so a handler that keeps a word beyond the call must copy
  // it.
  DirectiveArgs args;
  for (std::size_t i = 0; i < directive->words; ++i) {
    const std::string_view word = words.next();
    // An empty word counts as the end of the line: "shift a" has one word where two are needed, so
    // the usage comes back and the handler does not run.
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
