#include "program_dir.h"

#include <cstddef>
#include <vector>

#include "file_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace notehost {

namespace {

// The path buffer starts at this size and doubles up to the limit: paths
// longer than the limit are not followed.
constexpr std::size_t kPathStart = 256;
constexpr std::size_t kPathLimit = 65536;

}  // namespace

std::string programDirectory() {
  for (std::size_t size = kPathStart; size <= kPathLimit; size *= 2) {
    std::vector<char> buffer(size);
#ifdef _WIN32
    const DWORD length = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(size));
    if (length == 0) return {};
    if (length < size) return kytools::folderOf(std::string(buffer.data(), length));
#else
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), size);
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < size) {
      return kytools::folderOf(std::string(buffer.data(), static_cast<std::size_t>(length)));
    }
#endif
  }
  return {};
}

}  // namespace notehost
