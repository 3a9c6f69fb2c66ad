/*
 * Cuts the path as plain text, without asking the file system; on Windows whichever separator
 * comes last counts.
 */
#include "file_path.h"

namespace kytools {

std::string folderOf(const std::string &path) {
#ifdef _WIN32
  const std::size_t slash = path.find_last_of("\\/");
#else
  const std::size_t slash = path.rfind('/');
#endif
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace kytools
