// kynotes: the note sections of scenario files checked, tidied, listed and
// drawn by KyGfxUtil's own reader and writer. See helpText for the usage.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "command_line.h"
#include "commands.h"
#include "kygfxutil.h"
#include "text_out.h"

int main(int argc, char **argv) {
  using namespace kynotes;
#ifdef _WIN32
  // The bytes printed are the same as elsewhere: CSV's CR LF stays CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  CommandLine line;
  std::string problem;
  if (!readCommandLine(argc, argv, line, problem)) {
    complain(problem + " (kynotes --help shows the usage)");
    return kExitCannotRun;
  }
  if (line.help) {
    std::fputs(helpText(line.command).c_str(), stdout);
    return kExitClean;
  }
  if (line.version) {
    printLine("kynotes " KYGX_VERSION_STRING);
    return kExitClean;
  }
  switch (line.command) {
    case Command::kCheck:
      return runCheck(line);
    case Command::kFmt:
      return runFmt(line);
    case Command::kList:
      return runList(line);
    case Command::kTimeline:
      return runTimeline(line);
    case Command::kNone:
      break;
  }
  return kExitCannotRun;
}
