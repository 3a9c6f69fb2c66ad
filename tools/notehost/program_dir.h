// Where the running program lies, to find the plug-in built beside it.
#ifndef NOTEHOST_PROGRAM_DIR_H
#define NOTEHOST_PROGRAM_DIR_H

#include <string>

namespace notehost {

// Returns the folder of the running executable with a trailing separator
// ("/" or "\\"), or an empty text when the system cannot tell it.
std::string programDirectory();

}  // namespace notehost

#endif  // NOTEHOST_PROGRAM_DIR_H
