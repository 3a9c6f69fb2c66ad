// kynotes' command line: the sub-command, its files and its options.
#ifndef KYNOTES_COMMAND_LINE_H
#define KYNOTES_COMMAND_LINE_H

#include <optional>
#include <string>
#include <vector>

#include "section_walk.h"

namespace kynotes {

// Exit statuses, as compilers and formatters give them.
inline constexpr int kExitClean = 0;      // no warning; nothing to change
inline constexpr int kExitFindings = 1;   // warnings; files to change or left as they are
inline constexpr int kExitCannotRun = 2;  // a file that cannot be read, a wrong command line

enum class Command { kNone, kCheck, kFmt, kList, kTimeline };
enum class ListFormat { kTable, kJson, kCsv };

struct CommandLine {
  Command command = Command::kNone;
  std::vector<std::string> files;
  OpeningWords opening = defaultOpeningWords();
  bool help = false;
  bool version = false;
  bool quiet = false;      // check: the summaries alone
  bool checkOnly = false;  // fmt --check: change nothing, list what would change
  bool force = false;      // fmt: rewrite also sections that lose text
  ListFormat format = ListFormat::kTable;
  std::string svg;  // timeline: the picture's file
  std::optional<double> from;
  std::optional<double> to;
};

// Reads the arguments after the program's name. False, with `problem`, when
// they are no command line the tool takes; --help and --version need no file.
bool readCommandLine(int argc, char **argv, CommandLine &line, std::string &problem);

// The help of one sub-command, or of the tool with Command::kNone.
std::string helpText(Command command);

}  // namespace kynotes

#endif  // KYNOTES_COMMAND_LINE_H
