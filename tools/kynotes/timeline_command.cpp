// kynotes timeline: an SVG picture of one file's notes.
#include <cerrno>
#include <cstring>
#include <string>

#include "commands.h"
#include "text_out.h"
#include "timeline_svg.h"

namespace kynotes {

// The picture is built whole in memory before the file is opened, so sections that cannot be read
// leave an existing picture as it was.
int runTimeline(const CommandLine &line) {
  std::vector<ListedSection> sections;
  if (!readSections(line, sections)) return kExitCannotRun;
  const std::string svg = timelineSvg(sections, spanOf(sections, line.from, line.to));
  std::FILE *out = std::fopen(line.svg.c_str(), "wb");
  if (out == nullptr) {
    complain(line.svg + ": cannot be written: " + std::strerror(errno));
    return kExitCannotRun;
  }
  const bool written = std::fwrite(svg.data(), 1, svg.size(), out) == svg.size();
  // fclose stands first so that the file is closed even after a short write; buffered bytes may
  // fail only here.
  if (std::fclose(out) != 0 || !written) {
    complain(line.svg + ": cannot be written");
    return kExitCannotRun;
  }
  return kExitClean;
}

}  // namespace kynotes
