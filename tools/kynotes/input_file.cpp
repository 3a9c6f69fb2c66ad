#include "input_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace kynotes {
namespace {

#ifdef _WIN32
using FileStatus = struct _stat64;
int statusOf(const std::string &path, FileStatus &status) {
  return _stat64(path.c_str(), &status);
}
constexpr unsigned kTypeMask = _S_IFMT;
constexpr unsigned kRegular = _S_IFREG;
constexpr unsigned kFolder = _S_IFDIR;
constexpr unsigned kWriteBits = _S_IWRITE;
#else
using FileStatus = struct stat;
int statusOf(const std::string &path, FileStatus &status) {
  return ::stat(path.c_str(), &status);
}
constexpr unsigned kTypeMask = S_IFMT;
constexpr unsigned kRegular = S_IFREG;
constexpr unsigned kFolder = S_IFDIR;
constexpr unsigned kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
#endif

// Control bytes that a text file does not hold. Tab, the line ends, vertical
// tab and form feed are the reader's white space; NUL and 0x1A can stand in a
// message, and the check reports them there.
bool isBinaryByte(unsigned char byte) {
  if (byte == 0x7F) return true;
  if (byte >= 0x20 || byte == 0x00 || byte == 0x1A) return false;
  return byte < '\t' || byte > '\r';
}

// Why the bytes of a file's start are no text, or null when they are: a
// control byte that text never holds, or more NUL bytes than lines (a
// message may hold one; data in another encoding holds one in every other
// byte).
const char *binaryReason(const std::vector<unsigned char> &start) {
  std::size_t nuls = 0;
  std::size_t lines = 1;
  for (const unsigned char byte : start) {
    if (isBinaryByte(byte)) return "it holds control bytes that text does not";
    if (byte == 0x00) ++nuls;
    if (byte == '\n') ++lines;
  }
  return nuls > lines ? "it holds more NUL bytes than lines" : nullptr;
}

std::string systemError() {
  return std::strerror(errno);
}

}  // namespace

InputFile::~InputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

bool InputFile::open(const std::string &path, std::string &problem) {
  FileStatus status{};
  if (statusOf(path, status) != 0) {
    problem = path + ": " + systemError();
    return false;
  }
  const unsigned type = static_cast<unsigned>(status.st_mode) & kTypeMask;
  if (type == kFolder) {
    problem = path + ": is a folder, not a file";
    return false;
  }
  if (type != kRegular) {
    problem = path + ": is not a regular file";
    return false;
  }
  const int64_t size = static_cast<int64_t>(status.st_size);
  if (size > kMaxFileBytes) {
    problem = path + ": " + std::to_string(size) + " bytes, more than the " +
              std::to_string(kMaxFileBytes / (1024 * 1024)) +
              " MiB a scenario file can be; not read";
    return false;
  }
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    problem = path + ": " + systemError();
    return false;
  }
  std::vector<unsigned char> start(kSniffBytes);
  start.resize(std::fread(start.data(), 1, start.size(), file));
  const bool unreadable = std::ferror(file) != 0;
  if (unreadable || std::fseek(file, 0, SEEK_SET) != 0) {
    problem = path + ": cannot be read";
    std::fclose(file);
    return false;
  }
  if (const char *reason = binaryReason(start)) {
    problem = path + ": a binary file, not a scenario file (" + reason + ")";
    std::fclose(file);
    return false;
  }
  if (file_ != nullptr) std::fclose(file_);
  file_ = file;
  path_ = path;
  size_ = size;
  return true;
}

std::FILE *InputFile::openAgain() const {
  return std::fopen(path_.c_str(), "rb");
}

bool mayRewrite(const std::string &path, std::string &problem) {
  FileStatus status{};
  if (statusOf(path, status) != 0) {
    problem = path + ": " + systemError();
    return false;
  }
  if ((static_cast<unsigned>(status.st_mode) & kWriteBits) == 0) {
    problem = path + ": no permission to write it (its mode is read-only); not changed";
    return false;
  }
  return true;
}

}  // namespace kynotes
