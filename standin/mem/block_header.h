// The header the stand-in's allocator puts before every block: a seal that
// marks the block live, so that a release can tell a live block from a
// released one or a foreign pointer in constant time, without a registry
// that grows with the number of blocks.
#ifndef KYGX_STANDIN_MEM_BLOCK_HEADER_H
#define KYGX_STANDIN_MEM_BLOCK_HEADER_H

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define KYSTANDIN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KYSTANDIN_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(KYSTANDIN_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

namespace kystandin::mem {

// Bytes in front of every block. A multiple of 16, so that a block keeps the
// alignment malloc gives it: 16 bytes on 64-bit targets, 8 on 32-bit Windows,
// enough for doubles everywhere.
inline constexpr std::size_t kHeaderSize = 16;

// Every block starts on a multiple of this; a pointer that does not is never
// a block, and its header is not read.
inline constexpr std::size_t kBlockAlignment = 8;

// The seal is this key mixed with the block's address, so that a stale copy
// (a block's bytes copied elsewhere) does not pass for a live block either.
inline constexpr uint64_t kSealKey = 0x4b7953746e645365u;

inline uintptr_t sealFor(const void *block) {
  return static_cast<uintptr_t>(kSealKey) ^ reinterpret_cast<uintptr_t>(block);
}

// The block that follows the header at `raw` (kHeaderSize bytes and more,
// from malloc), sealed live.
inline void *sealBlock(void *raw) {
  auto *block = static_cast<unsigned char *>(raw) + kHeaderSize;
  const uintptr_t seal = sealFor(block);
  std::memcpy(block - sizeof seal, &seal, sizeof seal);
  return block;
}

// True when `block` carries the seal of a live block. Reads the bytes just
// before it, which a live block's header holds; for a released block they
// hold 0 or malloc's own records, for a foreign pointer whatever lies there.
// (A foreign pointer at the very start of a mapping would fault here instead
// of being reported.) Under AddressSanitizer, bytes it has poisoned (a
// released block, a redzone) are not read: such a pointer is no live block.
inline bool isSealed(const void *block) {
  if (reinterpret_cast<uintptr_t>(block) % kBlockAlignment != 0) return false;
  const auto *sealAt = static_cast<const unsigned char *>(block) - sizeof(uintptr_t);
#if defined(KYSTANDIN_ADDRESS_SANITIZER)
  if (__asan_region_is_poisoned(const_cast<unsigned char *>(sealAt), sizeof(uintptr_t)) !=
      nullptr) {
    return false;
  }
#endif
  uintptr_t seal = 0;
  std::memcpy(&seal, sealAt, sizeof seal);
  return seal == sealFor(block);
}

// Breaks the seal of a live block and returns the start of its header, to be
// handed back to free.
inline void *unsealBlock(void *block) {
  auto *bytes = static_cast<unsigned char *>(block);
  const uintptr_t broken = 0;
  std::memcpy(bytes - sizeof broken, &broken, sizeof broken);
  return bytes - kHeaderSize;
}

}  // namespace kystandin::mem

#endif  // KYGX_STANDIN_MEM_BLOCK_HEADER_H
