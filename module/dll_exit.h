// The DLL's own atexit, for the C runtime code linked into it (mingw-w64's
// number formatting registers the release of its locks). Without the
// runtime's DLL start-up code nobody else keeps such a list, and msvcrt's
// process-wide one would call into the DLL after it was unloaded.
#ifndef KYGX_MODULE_DLL_EXIT_H
#define KYGX_MODULE_DLL_EXIT_H

#include <cstddef>

namespace kygx {

// Functions registered at most: the least number that C guarantees.
inline constexpr std::size_t kExitFunctionCapacity = 32;

// Runs the registered functions, the last registered first, and forgets
// them. Called at process detach.
void runExitFunctions();

}  // namespace kygx

#endif  // KYGX_MODULE_DLL_EXIT_H
