// A scratch file of a tool's own, in the system's temporary folder, open
// for reading and writing in binary mode and removed when closed.
#ifndef KYGX_TOOLS_SCRATCH_FILE_H
#define KYGX_TOOLS_SCRATCH_FILE_H

#include <cstdio>
#include <string>

namespace kytools {

class ScratchFile {
 public:
  // Opens a new file holding `content`, positioned at its start; get() is
  // null when it cannot be made.
  explicit ScratchFile(const std::string &content);
  ~ScratchFile();
  ScratchFile(const ScratchFile &) = delete;
  ScratchFile &operator=(const ScratchFile &) = delete;

  std::FILE *get() const { return file_; }

 private:
  std::FILE *file_ = nullptr;
  std::string path_;
};

}  // namespace kytools

#endif  // KYGX_TOOLS_SCRATCH_FILE_H
