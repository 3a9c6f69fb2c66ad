// kynotes list: the notes of one file, in the form asked for.
#include <string>

#include "commands.h"
#include "list_formats.h"
#include "text_out.h"

namespace kynotes {

bool readSections(const std::string &path, const OpeningWords &opening,
                  std::vector<ListedSection> &sections, std::string &problem) {
  InputFile input;
  return input.open(path, problem) &&
         walkSections(
             input, opening,
             [&](const Section &section) {
               sections.push_back({section.index, section.line, section.closed, section.records});
             },
             problem);
}

int runList(const CommandLine &line) {
  const std::string &path = line.files.front();
  std::string problem;
  std::vector<ListedSection> sections;
  if (!readSections(path, line.opening, sections, problem)) {
    complain(problem);
    return kExitCannotRun;
  }
  std::string out;
  if (line.format == ListFormat::kJson) out = jsonOf(path, sections);
  if (line.format == ListFormat::kCsv) out = csvOf(sections);
  if (line.format == ListFormat::kTable) out = tableOf(sections);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return kExitClean;
}

}  // namespace kynotes
