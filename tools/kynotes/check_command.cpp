// kynotes check: where the reader does not take the text as written.
#include <string>

#include "commands.h"
#include "text_out.h"

namespace kynotes {

// A file that cannot be opened or read does not end the run: the next ones are still checked, and
// its result is merged into the status through worse.
int runCheck(const CommandLine &line) {
  int status = kExitClean;
  for (const std::string &path : line.files) {
    InputFile input;
    std::string problem;
    if (!input.open(path, problem)) {
      complain(problem);
      status = worse(status, kExitCannotRun);
      continue;
    }
    int64_t sections = 0;
    int64_t notes = 0;
    int64_t warnings = 0;
    const bool read = walkSections(
        input, line.opening,
        [&](const Section &section) {
          ++sections;
          notes += static_cast<int64_t>(section.records.size());
          warnings += static_cast<int64_t>(section.diagnostics.size());
          // Comes after the counts, so that with --quiet the summary still has the full numbers.
          if (line.quiet) return;
          for (const Diagnostic &diagnostic : section.diagnostics) {
            printLine(formatDiagnostic(path, diagnostic));
          }
        },
        problem);
    // Warnings already printed for this file stay, but it gets no summary line.
    if (!read) {
      complain(problem);
      status = worse(status, kExitCannotRun);
      continue;
    }
    printLine(path + ": " + counted(sections, "section") + ", " + counted(notes, "note") + ", " +
              (warnings == 0 ? std::string("no warnings") : counted(warnings, "warning")));
    // One warning is enough for kExitFindings, whether it was printed or not.
    if (warnings != 0) status = worse(status, kExitFindings);
  }
  return status;
}

}  // namespace kynotes
