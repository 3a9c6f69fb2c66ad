// A file's new contents written beside it and renamed over it only once
// complete, as git's lock files do: after a crash or on a full disk the old
// file is still whole, and at most a stray new file is left beside it.
#ifndef KYNOTES_REPLACE_FILE_H
#define KYNOTES_REPLACE_FILE_H

#include <cstdio>
#include <string>

namespace kynotes {

class Replacement {
 public:
  Replacement() = default;
  ~Replacement();  // removes the new file unless it took the old one's place
  Replacement(const Replacement &) = delete;
  Replacement &operator=(const Replacement &) = delete;

  // Creates an empty new file in the folder of `path`; false with `problem`.
  bool create(const std::string &path, std::string &problem);

  // The new file, open for writing in binary mode.
  std::FILE *get() const { return file_; }

  // Writes the new file out to the disk, gives it the old file's mode (and,
  // where the system allows, its owner) and renames it over the old file.
  // False with `problem` when any step fails: the old file is unchanged.
  bool commit(std::string &problem);

 private:
  std::string target_;
  std::string path_;  // the new file's, empty when none is left
  std::FILE *file_ = nullptr;
};

}  // namespace kynotes

#endif  // KYNOTES_REPLACE_FILE_H
