// A temporary file on disk that the benchmarks write and read as the host's
// own files are written and read: a buffered stdio stream.
#ifndef KYGX_BENCH_BENCH_SCRATCH_FILE_H
#define KYGX_BENCH_BENCH_SCRATCH_FILE_H

#include <cstdio>
#include <string>

namespace kygx::bench {

// Owns a new, empty file from kygx::test::openScratchFile (a name of its own
// in the temporary folder: tmpfile's names can collide between processes
// under Wine), removed when it is closed.
class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile &) = delete;
  ScratchFile &operator=(const ScratchFile &) = delete;

  // The open stream, or null when no temporary file could be made.
  std::FILE *get() const { return file_; }

  // Flushes the stream and returns everything from the start of the file to
  // its end; leaves the position at the end.
  std::string contents() const;

  // Moves the position back to the start of the file.
  void rewind() const;

 private:
  std::FILE *file_;
};

}  // namespace kygx::bench

#endif  // KYGX_BENCH_BENCH_SCRATCH_FILE_H
