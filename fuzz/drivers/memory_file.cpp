/*
 * Lets the note readers and the writer work on standard streams while the drivers handle strings.
 * On Unix the streams lie directly over memory; elsewhere a scratch file is filled and rewound, or
 * written and then collected by readAll. The result of saveToBytes tells only whether a stream
 * could be opened, while the writer's own outcome goes to `error`.
 */
#include "memory_file.h"

#include <cstdlib>

#include "kygfxutil.h"
#include "scratch_file.h"

namespace kygx::fuzz {
namespace {

#if !defined(__unix__)
// The whole content of the scratch file `file`, read from its start.
std::string readAll(std::FILE *file) {
  std::string bytes;
  std::rewind(file);
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
  return bytes;
}
#endif

}  // namespace

std::FILE *openForReading(const std::string &bytes) {
#if defined(__unix__)
  // fmemopen never writes through a stream opened for reading.
  return fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
#else
  std::FILE *file = kygx::test::openScratchFile();
  if (file == nullptr) return nullptr;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
    std::fclose(file);
    return nullptr;
  }
  std::rewind(file);
  return file;
#endif
}

bool saveToBytes(NoteList list, std::string *bytes, int32_t *error) {
#if defined(__unix__)
  char *buffer = nullptr;
  std::size_t size = 0;
  std::FILE *file = open_memstream(&buffer, &size);
  if (file == nullptr) return false;
  KyGxNoteSave(list, file, error);
  // Closing flushes the stream and settles buffer and size, so it must precede the copy. The
  // buffer then belongs to the caller and needs free.
  std::fclose(file);
  bytes->assign(buffer, size);
  std::free(buffer);
  return true;
#else
  std::FILE *file = kygx::test::openScratchFile();
  if (file == nullptr) return false;
  KyGxNoteSave(list, file, error);
  *bytes = readAll(file);
  std::fclose(file);
  return true;
#endif
}

}  // namespace kygx::fuzz
