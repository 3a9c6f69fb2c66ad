// A scratch file for tests: like std::tmpfile, but with a name of its own in
// the temporary folder, so that test processes started together never share
// one (some C runtimes name tmpfile's files from the clock) and no test needs
// write access to a drive's root.
#ifndef KYGX_TESTS_SCRATCH_FILE_H
#define KYGX_TESTS_SCRATCH_FILE_H

#include <cstdio>
#include <string>

namespace kygx::test {

// A path in the temporary folder that no other call, in this or any other
// process, returns; nothing is created there.
std::string scratchFilePath();

// Opens a new, empty file for reading and writing in binary mode; it is
// deleted when closed (or at once on systems that allow it). Null on failure.
std::FILE *openScratchFile();

}  // namespace kygx::test

#endif  // KYGX_TESTS_SCRATCH_FILE_H
