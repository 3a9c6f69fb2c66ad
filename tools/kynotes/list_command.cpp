// kynotes list: the notes of one file, in the form asked for.
#include <string>

#include "commands.h"
#include "list_formats.h"
#include "text_out.h"

namespace kynotes {

bool readSections(const CommandLine &line, std::vector<ListedSection> &sections) {
  InputFile input;
  std::string problem;
  // The && keeps the walk from starting on a file that did not open; whichever step fails, its
  // reason is in problem for complain.
  const bool read =
      input.open(line.files.front(), problem) &&
      walkSections(
          input, line.opening,
          [&](const Section &section) {
            // The values follow the field order of ListedSection: index, line, closed, notes.
            sections.push_back({section.index, section.line, section.closed, section.records});
          },
          problem);
  if (!read) complain(problem);
  return read;
}

int runList(const CommandLine &line) {
  std::vector<ListedSection> sections;
  // Returning here prints no part of a list, even if some sections were gathered before the
  // failure.
  if (!readSections(line, sections)) return kExitCannotRun;
  std::string out;
  if (line.format == ListFormat::kJson) out = jsonOf(line.files.front(), sections);
  if (line.format == ListFormat::kCsv) out = csvOf(sections);
  if (line.format == ListFormat::kTable) out = tableOf(sections);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return kExitClean;
}

}  // namespace kynotes
