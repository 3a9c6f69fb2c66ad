// The sub-commands; each returns the exit status.
#ifndef KYNOTES_COMMANDS_H
#define KYNOTES_COMMANDS_H

#include <vector>

#include "command_line.h"
#include "list_formats.h"

namespace kynotes {

// check: the diagnostics of each file and its summary line.
int runCheck(const CommandLine &line);

// fmt: each file's sections rewritten, or with --check named when they would be.
int runFmt(const CommandLine &line);

// list: the notes of one file as a table, JSON or CSV.
int runList(const CommandLine &line);

// timeline: an SVG picture of one file's notes.
int runTimeline(const CommandLine &line);

// The notes of every section of the command line's one file; false, once
// it has said why, when the file cannot be read (list and timeline).
bool readSections(const CommandLine &line, std::vector<ListedSection> &sections);

// The worse of two exit statuses.
inline int worse(int left, int right) {
  return left > right ? left : right;
}

}  // namespace kynotes

#endif  // KYNOTES_COMMANDS_H
