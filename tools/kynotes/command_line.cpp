/*
 * Turns the program's arguments into a CommandLine, or into one problem text at the first argument
 * that does not fit. readCommandLine goes once from left to right: the first word that is not a
 * help or version flag must be a sub-command, and the later words are files or options. Options
 * are looked up in a table that says whether they take a value and which sub-commands allow them,
 * then stored by apply. What can be judged only after the last word, such as the number of files,
 * is left to complete.
 */
#include "command_line.h"

#include <string_view>

#include "text_format.h"

namespace kynotes {
namespace {

struct CommandName {
  Command command;
  const char *name;
};

constexpr CommandName kCommands[] = {
    {Command::kCheck, "check"},
    {Command::kFmt, "fmt"},
    {Command::kList, "list"},
    {Command::kTimeline, "timeline"},
};

const char *nameOf(Command command) {
  for (const CommandName &known : kCommands) {
    if (known.command == command) return known.name;
  }
  return "kynotes";
}

// The enumerator's value is the shift, so a command with value 2 gets the mask 4; the values must
// stay below the width of unsigned.
constexpr unsigned bit(Command command) {
  return 1u << static_cast<unsigned>(command);
}
// A new sub-command has to be added here too, or --after is refused for it.
constexpr unsigned kEvery =
    bit(Command::kCheck) | bit(Command::kFmt) | bit(Command::kList) | bit(Command::kTimeline);

struct OptionSpec {
  const char *name;
  bool takesValue;
  unsigned commands;  // the sub-commands that take it
};

// Every option once, with the sub-commands that take it.
constexpr OptionSpec kOptions[] = {
    {"--after", true, kEvery},
    {"--quiet", false, bit(Command::kCheck)},
    {"--check", false, bit(Command::kFmt)},
    {"--force", false, bit(Command::kFmt)},
    {"--json", false, bit(Command::kList)},
    {"--csv", false, bit(Command::kList)},
    {"--svg", true, bit(Command::kTimeline)},
    {"--from", true, bit(Command::kTimeline)},
    {"--to", true, bit(Command::kTimeline)},
};

constexpr char kToolHelp[] =
    "usage: kynotes check [--quiet] [--after WORDS] FILE...\n"
    "       kynotes fmt [--check] [--force] [--after WORDS] FILE...\n"
    "       kynotes list [--json | --csv] [--after WORDS] FILE\n"
    "       kynotes timeline --svg OUT [--from T] [--to T] [--after WORDS] FILE\n"
    "       kynotes --help | --version | COMMAND --help\n"
    "\n"
    "The note sections of scenario files, read by KyGfxUtil's own reader:\n"
    "  check     where the reader does not take the text as written\n"
    "  fmt       rewrite each section in the writer's own form\n"
    "  list      the notes of each section as a table, JSON or CSV\n"
    "  timeline  an SVG picture of when each note shows\n"
    "\n"
    "A section follows each line whose first words are BEGIN LBLNOTES (any\n"
    "letter case) up to the END LBLNOTES the reader stops at; a file without\n"
    "such a line is one section. --after WORDS names another opening line.\n"
    "Exit status: 0 clean, 1 warnings or files to change, 2 a file that cannot\n"
    "be read or a wrong command line.\n";

constexpr char kCheckHelp[] =
    "usage: kynotes check [--quiet] [--after WORDS] FILE...\n"
    "\n"
    "Prints FILE:LINE:COLUMN: warning: WHAT [KIND] for each place where the\n"
    "reader does not take a section's text as written, then one summary line\n"
    "per file.\n"
    "\n"
    "  --quiet        the summary lines alone\n"
    "  --after WORDS  sections follow lines that begin with WORDS\n"
    "\n"
    "Exit status: 0 no warning, 1 warnings, 2 a file that cannot be read.\n";

constexpr char kFmtHelp[] =
    "usage: kynotes fmt [--check] [--force] [--after WORDS] FILE...\n"
    "\n"
    "Rewrites each note section in the writer's own form (loaded, then saved,\n"
    "by the plug-in), every byte outside the sections unchanged. A file is\n"
    "replaced only once its new form is complete, and keeps its mode. A\n"
    "section in which the reader drops text (see kynotes check) is left as\n"
    "it is and named.\n"
    "\n"
    "  --check        change nothing; name each file that would change\n"
    "  --force        rewrite also the sections in which text is dropped\n"
    "  --after WORDS  sections follow lines that begin with WORDS\n"
    "\n"
    "Exit status: 0 nothing left to do, 1 files would change (--check) or\n"
    "sections were left as they are, 2 a file that cannot be read or written.\n";

constexpr char kListHelp[] =
    "usage: kynotes list [--json | --csv] [--after WORDS] FILE\n"
    "\n"
    "The notes of each section: section, line, number, status, suppress-label\n"
    "flag, message and intervals, as an aligned table, as one JSON document\n"
    "or as CSV with a header row. Bytes above 127 are Latin-1 characters.\n"
    "\n"
    "  --json, --csv  the form of the list\n"
    "  --after WORDS  sections follow lines that begin with WORDS\n";

constexpr char kTimelineHelp[] =
    "usage: kynotes timeline --svg OUT [--from T] [--to T] [--after WORDS] FILE\n"
    "\n"
    "Draws into OUT an SVG picture of when each note shows: a row per note,\n"
    "grouped by section, with bars for its intervals over a time axis.\n"
    "\n"
    "  --svg OUT      the picture's file\n"
    "  --from T, --to T  the times the axis spans (default: the notes' own)\n"
    "  --after WORDS  sections follow lines that begin with WORDS\n";

const OptionSpec *findOption(std::string_view name) {
  for (const OptionSpec &option : kOptions) {
    if (name == option.name) return &option;
  }
  return nullptr;
}

// The words of an --after value, split at blanks.
OpeningWords wordsOf(std::string_view text) {
  OpeningWords words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    std::size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    // Blanks at the end of the text leave `end` equal to `at`; without this test they would add an
    // empty word. A text of blanks alone gives no words, which apply refuses.
    if (end > at) words.emplace_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

// The optional keeps a given 0 apart from no time at all; on a bad number `time` keeps what it
// held.
bool readTime(std::string_view name, std::string_view text, std::optional<double> &time,
              std::string &problem) {
  double value = 0;
  if (!notehost::parseTime(text, value)) {
    problem = std::string(name) + " needs a number, not " + std::string(text);
    return false;
  }
  time = value;
  return true;
}

// Applies one option that the command takes; false with `problem`.
bool apply(const OptionSpec &option, std::string_view value, CommandLine &line,
           std::string &problem) {
  const std::string_view name = option.name;
  if (name == "--after") {
    // A later --after replaces the words of an earlier one; they are not joined.
    line.opening = wordsOf(value);
    if (line.opening.empty()) problem = "--after needs the words of the opening line";
    return !line.opening.empty();
  }
  if (name == "--quiet") line.quiet = true;
  if (name == "--check") line.checkOnly = true;
  if (name == "--force") line.force = true;
  if (name == "--json" || name == "--csv") {
    const ListFormat format = name == "--json" ? ListFormat::kJson : ListFormat::kCsv;
    // kTable counts here as no form chosen yet: --json twice passes, --json followed by --csv is
    // refused.
    if (line.format != ListFormat::kTable && line.format != format) {
      problem = "--json and --csv exclude each other";
      return false;
    }
    line.format = format;
  }
  if (name == "--svg") line.svg = std::string(value);
  if (name == "--from") return readTime(name, value, line.from, problem);
  if (name == "--to") return readTime(name, value, line.to, problem);
  return true;
}

// What the sub-command needs beyond its options; false with `problem`.
bool complete(CommandLine &line, std::string &problem) {
  // Help and version need no command or file, and the checks below would refuse a plain kynotes
  // --help.
  if (line.help || line.version) return true;
  if (line.command == Command::kNone) {
    problem = "no command given";
    return false;
  }
  const bool oneFile = line.command == Command::kList || line.command == Command::kTimeline;
  if (line.files.empty()) {
    problem = "no file given";
    return false;
  }
  if (oneFile && line.files.size() != 1) {
    problem = "one file only";
    return false;
  }
  if (line.command == Command::kTimeline && line.svg.empty()) {
    problem = "timeline needs --svg OUT";
    return false;
  }
  // The negated less-than also refuses equal times and a NaN, which compares false with
  // everything: --from 5 --to 5 leaves no span to draw.
  if (line.from && line.to && !(*line.from < *line.to)) {
    problem = "--from must lie before --to";
    return false;
  }
  return true;
}

}  // namespace

// Expects `line` with no command set yet. On false `line` may be partly filled, and `problem` says
// why.
bool readCommandLine(int argc, char **argv, CommandLine &line, std::string &problem) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so a wrong option behind it is still refused.
      line.help = true;
      continue;
    }
    // Taken only before the command: in kynotes check --version the word goes on to the option
    // lookup, which does not know it.
    if (arg == "--version" && line.command == Command::kNone) {
      line.version = true;
      continue;
    }
    // Apart from help and version no option may come before the command, so kynotes --quiet check
    // stops here with "unknown option --quiet".
    if (line.command == Command::kNone) {
      for (const CommandName &command : kCommands) {
        if (arg == command.name) line.command = command.command;
      }
      if (line.command != Command::kNone) continue;
      problem = arg.size() > 1 && arg[0] == '-' ? "unknown option " + std::string(arg)
                                                : "unknown command " + std::string(arg);
      return false;
    }
    // A lone dash and an empty argument count as files, not options.
    if (arg.size() < 2 || arg[0] != '-') {
      line.files.emplace_back(arg);
      continue;
    }
    // For --after=X this is 7, so the name looked up is --after. Without an equals sign it is
    // npos, and substr keeps the whole argument.
    const std::size_t equals = arg.find('=');
    const OptionSpec *option = findOption(arg.substr(0, equals));
    if (option == nullptr) {
      problem = "unknown option " + std::string(arg);
      return false;
    }
    // With fmt --json the option is found, but its mask holds only the bit of list, so the message
    // is "fmt takes no option --json".
    if ((option->commands & bit(line.command)) == 0) {
      problem = std::string(nameOf(line.command)) + " takes no option " + option->name;
      return false;
    }
    std::string_view value;
    // The cut is at the first equals sign, so --svg=a=b.svg gives a=b.svg. An empty value, as in
    // --svg=, passes here and is left for complete to catch.
    if (option->takesValue && equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (option->takesValue) {
      if (i + 1 == argc) {
        problem = std::string(option->name) + " needs a value";
        return false;
      }
      // Takes the next argument whatever it looks like, so --from -5 hands on -5; the increment
      // keeps it from being read again as an option.
      value = argv[++i];
    } else if (equals != std::string_view::npos) {
      problem = std::string(option->name) + " takes no value";
      return false;
    }
    if (!apply(*option, value, line, problem)) return false;
  }
  return complete(line, problem);
}

std::string helpText(Command command) {
  switch (command) {
    case Command::kCheck:
      return kCheckHelp;
    case Command::kFmt:
      return kFmtHelp;
    case Command::kList:
      return kListHelp;
    case Command::kTimeline:
      return kTimelineHelp;
    // No command was named, so the text for the whole tool follows.
    case Command::kNone:
      break;
  }
  return kToolHelp;
}

}  // namespace kynotes
