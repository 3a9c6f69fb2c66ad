/*
 * Builds a file name from the process id, a counter and a steady clock reading, then opens a file
 * under it that goes away when closed.
 */
#include "scratch_file.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#define KYGX_GETPID _getpid
#else
#include <unistd.h>
#define KYGX_GETPID getpid
#endif

namespace kygx::test {

std::string scratchFilePath() {
  // Atomic, so that threads calling at once still draw different numbers.
  static std::atomic<unsigned> counter{0};
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
  // Without a temporary folder the path falls back to the current directory.
  if (ec) dir = ".";
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::string name = "kygx-" + std::to_string(KYGX_GETPID()) + "-" +
                           std::to_string(counter++) + "-" + std::to_string(stamp) + ".tmp";
  return (dir / name).string();
}

std::FILE *openScratchFile() {
  const std::string path = scratchFilePath();
#if defined(_WIN32)
  // "D": the C runtime deletes the file when it is closed.
  return std::fopen(path.c_str(), "w+bD");
#else
  std::FILE *file = std::fopen(path.c_str(), "w+b");
  // Removing the name leaves the open stream usable.
  if (file != nullptr) std::remove(path.c_str());  // gone once closed
  return file;
#endif
}

}  // namespace kygx::test
