/*
 * Makes a file under a fresh name, fills and rewinds it, and closes and removes it with the
 * object.
 */
#include "scratch_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <stdlib.h>
#include <unistd.h>
#endif

namespace kytools {

namespace {

// Opens a new, empty file with a name of its own (tmpfile names collide
// between processes under some emulators); null when it cannot.
std::FILE *openNew(std::string &path) {
#ifdef _WIN32
  char folder[MAX_PATH];
  char name[MAX_PATH];
  const DWORD length = GetTempPathA(sizeof folder, folder);
  // A result of the buffer's size or more is the length needed; no path was written then.
  if (length == 0 || length >= sizeof folder) return nullptr;
  if (GetTempFileNameA(folder, "kyt", 0, name) == 0) return nullptr;
  path = name;
  return std::fopen(name, "w+b");
#else
  const char *folder = getenv("TMPDIR");
  std::string pattern =
      std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/kytool-XXXXXX";
  // mkstemp replaces the X's in place, so afterwards the pattern is the file's real name.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  path = pattern;
  std::FILE *file = fdopen(fd, "w+b");
  if (file == nullptr) close(fd);
  return file;
#endif
}

}  // namespace

ScratchFile::ScratchFile(const std::string &content) {
  file_ = openNew(path_);
  if (file_ == nullptr) {
    // The path is set once the file exists, so a path without a stream means an empty file was
    // left behind.
    if (!path_.empty()) std::remove(path_.c_str());
    return;
  }
  // The flush brings out write errors that buffering would hide.
  if (std::fwrite(content.data(), 1, content.size(), file_) != content.size() ||
      std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
    std::fclose(file_);
    file_ = nullptr;
    std::remove(path_.c_str());
  }
}

ScratchFile::~ScratchFile() {
  if (file_ != nullptr) std::fclose(file_);
  if (!path_.empty()) std::remove(path_.c_str());
}

}  // namespace kytools
