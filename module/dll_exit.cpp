#include "dll_exit.h"

#include <cstdlib>

namespace kygx {
namespace {

using ExitFunction = void (*)();

ExitFunction exitFunctions[kExitFunctionCapacity];
std::size_t exitFunctionCount = 0;

}  // namespace

void runExitFunctions() {
  while (exitFunctionCount > 0) {
    const ExitFunction function = exitFunctions[--exitFunctionCount];
    function();
  }
}

}  // namespace kygx

// Registers `function` to run at process detach; 0, or nonzero (nothing
// registered) for a null function or a full list.
extern "C" int atexit(void (*function)()) {
  using kygx::exitFunctionCount;
  if (function == nullptr || exitFunctionCount == kygx::kExitFunctionCapacity) return 1;
  kygx::exitFunctions[exitFunctionCount++] = function;
  return 0;
}
