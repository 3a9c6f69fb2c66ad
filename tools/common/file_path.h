// The parts of a file's path, by the separators of the system the tool runs
// on: "/", and on Windows "\" as well.
#ifndef KYGX_TOOLS_FILE_PATH_H
#define KYGX_TOOLS_FILE_PATH_H

#include <string>

namespace kytools {

// The path up to and including its last separator; empty when it has none
// (a file of the current folder).
std::string folderOf(const std::string &path);

}  // namespace kytools

#endif  // KYGX_TOOLS_FILE_PATH_H
