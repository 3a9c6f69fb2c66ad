#include "foreign_file.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kygx {

#ifdef _WIN32
namespace {

// The C runtime whose stdio the plug-in imports.
constexpr char kSharedRuntime[] = "msvcrt.dll";

// The base of the module image that holds `address`, or null when the
// address lies in no image (a heap block, a stack).
const void *imageHolding(const void *address) {
  MEMORY_BASIC_INFORMATION info;
  if (VirtualQuery(address, &info, sizeof info) != sizeof info) return nullptr;
  return info.Type == MEM_IMAGE ? info.AllocationBase : nullptr;
}

}  // namespace

bool isForeignFile(const std::FILE *file) {
  if (file == nullptr) return false;
  const void *image = imageHolding(file);
  // An HMODULE is the base address of its image.
  return image != nullptr && image != static_cast<const void *>(GetModuleHandleA(kSharedRuntime));
}
#else
bool isForeignFile(const std::FILE *) {
  return false;  // one C runtime in the process
}
#endif

}  // namespace kygx
