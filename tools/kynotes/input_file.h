// The files kynotes is given: told apart from what it cannot read before
// anything reads them, and opened in binary mode, so that offsets are bytes.
#ifndef KYNOTES_INPUT_FILE_H
#define KYNOTES_INPUT_FILE_H

#include <cstdint>
#include <cstdio>
#include <string>

namespace kynotes {

// The largest file read: a scenario file's note sections are far smaller,
// and a file this large is something else (a disk image, a log). A larger
// one is refused before any of it is read.
inline constexpr int64_t kMaxFileBytes = int64_t{256} * 1024 * 1024;

// How much of a file's start is looked at to tell text from binary data.
inline constexpr std::size_t kSniffBytes = 65536;

// A file opened for reading, closed when this goes away.
class InputFile {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(const InputFile &) = delete;
  InputFile &operator=(const InputFile &) = delete;

  // Opens `path` when it is a regular file of at most kMaxFileBytes whose
  // start reads as text; otherwise false, with `problem` saying why, and
  // nothing open.
  bool open(const std::string &path, std::string &problem);

  // A second handle on the same file, at its start; null when it cannot be
  // opened. The caller closes it.
  std::FILE *openAgain() const;

  std::FILE *get() const { return file_; }
  const std::string &path() const { return path_; }
  int64_t size() const { return size_; }

 private:
  std::FILE *file_ = nullptr;
  std::string path_;
  int64_t size_ = 0;
};

// True when the file's mode lets it be written (a read-only file is refused
// even where the system would let the caller replace it, as it does root);
// false with `problem` otherwise.
bool mayRewrite(const std::string &path, std::string &problem);

}  // namespace kynotes

#endif  // KYNOTES_INPUT_FILE_H
