// A scratch file of the probe's own, in the system's temporary folder, open
// for reading and writing in binary mode and removed when closed.
#ifndef KYGX_HOSTCHECK_SCRATCH_FILE_H
#define KYGX_HOSTCHECK_SCRATCH_FILE_H

#include <cstdio>
#include <string>

namespace hostcheck {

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

}  // namespace hostcheck

#endif  // KYGX_HOSTCHECK_SCRATCH_FILE_H
