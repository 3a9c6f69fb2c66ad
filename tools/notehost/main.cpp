// notehost [--plugin PATH] [--check-leaks] [SCRIPT | -]
// notehost --help | --version
//
// A host for the plug-in: loads it at run time, then runs a script of
// directives that create objects, send them note commands, play the
// animation time and save and load their note sections.
//
// Exit status: 0 when every line ran; 1 when a line was faulty; 2 when the
// program could not start (usage, script, plug-in or one of its exports);
// 3 with --check-leaks when stand-in blocks are still live at the end.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#define NOTEHOST_ISATTY _isatty
#define NOTEHOST_FILENO _fileno
#else
#include <unistd.h>
#define NOTEHOST_ISATTY isatty
#define NOTEHOST_FILENO fileno
#endif

#include "directives.h"
#include "kygfxutil.h"
#include "kystandin.h"
#include "plugin_loader.h"
#include "program_dir.h"
#include "script_reader.h"
#include "script_words.h"
#include "session.h"

namespace {

enum ExitStatus {
  kExitOk = 0,
  kExitFaultyLine = 1,
  kExitCannotStart = 2,
  kExitLeaks = 3,
};

constexpr char kUsage[] =
    "usage: notehost [--plugin PATH] [--check-leaks] [SCRIPT | -]\n"
    "       notehost --help | --version\n";
constexpr char kPrompt[] = "notehost> ";

struct Options {
  std::string plugin;  // empty: the plug-in beside the executable
  std::string script;  // empty or "-": standard input
  bool checkLeaks = false;
  bool help = false;
  bool version = false;
};

// Reads the command line; false (with the problem) when it is not usable.
bool readOptions(int argc, char **argv, Options &options, std::string &problem) {
  bool haveScript = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--check-leaks") {
      options.checkLeaks = true;
    } else if (arg == "--plugin") {
      if (i + 1 == argc) {
        problem = "--plugin needs a PATH";
        return false;
      }
      options.plugin = argv[++i];
    } else if (arg.substr(0, 9) == "--plugin=") {
      options.plugin = std::string(arg.substr(9));
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      problem = "unknown option " + std::string(arg);
      return false;
    } else if (haveScript) {
      problem = "only one script can be run";
      return false;
    } else {
      options.script = std::string(arg);
      haveScript = true;
    }
  }
  return true;
}

void complain(const std::string &what) {
  std::fflush(stdout);
  std::fprintf(stderr, "notehost: %s\n", what.c_str());
}

// Runs every line; returns true when none was faulty.
bool runScript(notehost::Session &session, notehost::ScriptReader &reader) {
  bool clean = true;
  std::string line;
  bool tooLong = false;
  while (reader.next(line, tooLong)) {
    std::string fault;
    if (tooLong) {
      fault = "line longer than " + std::to_string(notehost::kMaxLineLength) + " characters";
    } else if (!notehost::isSkippedLine(line)) {
      fault = notehost::runDirective(session, line);
    }
    if (fault.empty()) continue;
    clean = false;
    std::fflush(stdout);
    const std::string report =
        "error: line " + std::to_string(reader.lineNumber()) + ": " + fault + "\n";
    std::fputs(report.c_str(), stderr);
  }
  return clean;
}

}  // namespace

int main(int argc, char **argv) {
  Options options;
  std::string problem;
  if (!readOptions(argc, argv, options, problem)) {
    complain(problem);
    std::fputs(kUsage, stderr);
    return kExitCannotStart;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    std::fputs("A script's lines (# starts a comment):\n", stdout);
    std::fputs(notehost::directiveList().c_str(), stdout);
    std::fputs("\n", stdout);
    return kExitOk;
  }
  if (options.version) {
    std::fputs("notehost " KYGX_VERSION_STRING "\n", stdout);
    return kExitOk;
  }

  notehost::PluginLibrary plugin;
  const std::string pluginPath = options.plugin.empty()
                                     ? notehost::programDirectory() + notehost::pluginFileName()
                                     : options.plugin;
  if (!plugin.load(pluginPath, problem)) {
    complain(problem);
    return kExitCannotStart;
  }

  const bool fromStdin = options.script.empty() || options.script == "-";
  std::FILE *input = fromStdin ? stdin : std::fopen(options.script.c_str(), "rb");
  if (input == nullptr) {
    complain("cannot open the script " + options.script + ": " + std::strerror(errno));
    return kExitCannotStart;
  }
  const bool interactive = fromStdin && NOTEHOST_ISATTY(NOTEHOST_FILENO(stdin)) != 0;

  bool clean = false;
  std::size_t live = 0;
  {
    notehost::Session session(plugin.api());
    notehost::ScriptReader reader(input, interactive ? kPrompt : "");
    clean = runScript(session, reader);
    KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);  // freeing must not meet a planned failure
    session.freeAll();
    live = KyStandinLiveBlocks();
  }
  if (!fromStdin) std::fclose(input);
  std::fflush(stdout);

  if (options.checkLeaks && live != 0) {
    complain(std::to_string(live) + " stand-in blocks still live after freeing every list");
    return kExitLeaks;
  }
  return clean ? kExitOk : kExitFaultyLine;
}
