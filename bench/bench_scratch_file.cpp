/*
 * Wraps one stdio stream for writing and reading back; a null stream from a failed open makes each
 * operation a no-op.
 */
#include "bench_scratch_file.h"

#include "scratch_file.h"  // tests/support

namespace kygx::bench {

ScratchFile::ScratchFile() : file_(kygx::test::openScratchFile()) {}

ScratchFile::~ScratchFile() {
  if (file_ != nullptr) std::fclose(file_);
}

std::string ScratchFile::contents() const {
  std::string text;
  if (file_ == nullptr) return text;
  // Stdio needs a flush or a seek between writing a stream and reading it.
  std::fflush(file_);
  rewind();
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file_)) > 0) text.append(chunk, got);
  return text;
}

void ScratchFile::rewind() const {
  if (file_ != nullptr) std::fseek(file_, 0, SEEK_SET);
}

}  // namespace kygx::bench
