/*
 * Puts a file's new contents in a fresh file in the same folder, so that a rename can swap it in.
 * create() makes that file, the caller writes through get(), and commit() flushes, syncs, closes
 * and renames, in that order. As long as path_ is set the destructor removes the new file, which
 * also cleans up after a failed commit.
 */
#include "replace_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "file_path.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <stdlib.h>
#include <unistd.h>
#endif

namespace kynotes {
namespace {

std::string systemError() {
  return std::strerror(errno);
}

#ifdef _WIN32
std::FILE *openNew(const std::string &target, std::string &path) {
  const std::string folder = kytools::folderOf(target);
  char name[MAX_PATH];
  if (GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "kyn", 0, name) == 0) {
    // GetTempFileNameA reports through GetLastError, not errno, which systemError() reads; a code
    // is put there for the message.
    errno = EACCES;
    return nullptr;
  }
  path = name;
  return std::fopen(name, "wb");
}

bool syncAndKeepMode(std::FILE *file, const std::string &) {
  return _commit(_fileno(file)) == 0;
}

bool replace(const std::string &from, const std::string &to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  errno = EACCES;
  return false;
}
#else
std::FILE *openNew(const std::string &target, std::string &path) {
  const std::string folder = kytools::folderOf(target);
  std::string pattern = folder + "." + target.substr(folder.size()) + ".kynotes-XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  // Set before fdopen() can fail, so that create() has the name and can remove the file.
  path = pattern;
  std::FILE *file = fdopen(fd, "wb");
  if (file == nullptr) close(fd);
  return file;
}

// The old file's permission bits, and its owner where the system allows
// (root may give it away; anyone else keeps it only when it is theirs).
bool syncAndKeepMode(std::FILE *file, const std::string &target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) return false;
  const int fd = fileno(file);
  if (fchown(fd, old.st_uid, old.st_gid) != 0) {
    // Not allowed: the new file stays the caller's own.
  }
  // The mode follows the owner, since a change of owner can clear the set-user-ID and set-group-ID
  // bits; fsync() comes last to cover both.
  return fchmod(fd, old.st_mode & 07777) == 0 && fsync(fd) == 0;
}

bool replace(const std::string &from, const std::string &to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}
#endif

}  // namespace

Replacement::~Replacement() {
  if (file_ != nullptr) std::fclose(file_);
  if (!path_.empty()) std::remove(path_.c_str());
}

bool Replacement::create(const std::string &path, std::string &problem) {
  target_ = path;
  file_ = openNew(path, path_);
  if (file_ == nullptr) {
    problem = path + ": cannot write a new file beside it: " + systemError();
    if (!path_.empty()) std::remove(path_.c_str());
    path_.clear();
    return false;
  }
  return true;
}

bool Replacement::commit(std::string &problem) {
  // The stdio buffer must be handed to the system first, as a sync covers only what the system
  // already holds.
  const bool written = std::fflush(file_) == 0 && std::ferror(file_) == 0;
  const int writeError = errno;
  const bool synced = written && syncAndKeepMode(file_, target_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (!written || !synced || !closed) {
    problem = target_ + ": the new file could not be written: " +
              std::strerror(written ? errno : writeError) + "; not changed";
    return false;
  }
  if (!replace(path_, target_)) {
    problem = target_ + ": the new file could not take its place: " + systemError();
    return false;
  }
  // The new file now bears the target's name, so the destructor has nothing left to remove.
  path_.clear();
  return true;
}

}  // namespace kynotes
