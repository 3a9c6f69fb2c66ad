// The fuzz targets' logic as plain functions, called by the libFuzzer entries
// and by the replay test over the stored inputs. Each returns an empty text
// when every check held, else a description of the first that failed. Each
// frees what it made and checks the stand-in's live blocks are back.
#ifndef KYGX_FUZZ_DRIVERS_DRIVERS_H
#define KYGX_FUZZ_DRIVERS_DRIVERS_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace kygx::fuzz {

// Input: a header of kCommandHeaderSize bytes (allocation failure point and
// mode, starting list, epoch change, animation time), then up to
// kMaxCommands records separated by NUL bytes, each a connection-flags byte,
// the command word and, after one space, the argument text. Applies the
// commands to one object's list, then retrieves, inquires, shifts the epoch,
// saves and reads back.
std::string runCommandSequence(const uint8_t *data, std::size_t size);

// Input: the bytes of a file handed to KyGxNoteLoad and KyGxNoteOldLoad,
// with a list and with none, once more with an allocation failure; then
// what was read is saved and read back twice.
std::string runSectionFile(const uint8_t *data, std::size_t size);

inline constexpr std::size_t kCommandHeaderSize = 4;
inline constexpr std::size_t kMaxCommands = 16;

}  // namespace kygx::fuzz

#endif  // KYGX_FUZZ_DRIVERS_DRIVERS_H
