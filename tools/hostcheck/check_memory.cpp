// The memory service: zero-filled records, text blocks of the asked size,
// and the release followed by the forget of the variable that held a block.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "probe.h"

namespace hostcheck {

namespace {

struct Shape {
  std::size_t count;
  std::size_t size;
};

// Record shapes the plug-in asks for and a few more; each block is asked for
// twice, the second time after the first was dirtied and released, so that a
// host that hands a reused block back without clearing it shows.
constexpr std::array<Shape, 4> kRecordShapes = {{{1, 24}, {7, 13}, {3, 100}, {1, 4096}}};

// Text blocks asked for one after the other, each filled whole.
constexpr std::array<Shape, 3> kTextShapes = {{{1, 81}, {3, 40}, {1, 1000}}};

// Bytes around the variable that KyUtMemForget clears.
constexpr std::size_t kGuardBytes = 16;
constexpr unsigned char kGuardFill = 0xC3;

// The first byte of `block` (bytes long) that is not `value`; bytes when all are.
std::size_t firstOther(const unsigned char *block, std::size_t bytes, unsigned char value) {
  for (std::size_t i = 0; i < bytes; ++i) {
    if (block[i] != value) return i;
  }
  return bytes;
}

void checkZeroFilled(Probe &probe) {
  Check check(probe.report, "KyUtMemAlloc gives count * size bytes, all zero",
              "make KyUtMemAlloc zero-fill every block");
  for (int round = 0; round < 2 && !check.failed(); ++round) {
    for (const Shape &shape : kRecordShapes) {
      int32_t error = 0;
      auto *block = static_cast<unsigned char *>(
          KYHC_CALL(probe.host, KyUtMemAlloc, shape.count, shape.size, &error));
      const std::size_t bytes = shape.count * shape.size;
      if (block == nullptr) {
        check.fail("a %zu x %zu block was null", shape.count, shape.size);
        break;
      }
      const std::size_t at = firstOther(block, bytes, 0);
      if (at < bytes) {
        check.fail("byte %zu of a %zu x %zu block%s was 0x%02X", at, shape.count, shape.size,
                   round == 0 ? "" : " asked for after a release", block[at]);
      }
      std::memset(block, 0xFF, bytes);
      KYHC_CALL(probe.host, KyUtMemFree, block, &error);
    }
  }
}

void checkTextBlocks(Probe &probe) {
  Check check(probe.report, "KyUtMemAllocText gives count * size bytes",
              "make KyUtMemAllocText give count * size usable bytes");
  std::array<unsigned char *, kTextShapes.size()> blocks{};
  int32_t error = 0;
  for (std::size_t i = 0; i < kTextShapes.size(); ++i) {
    const Shape &shape = kTextShapes[i];
    blocks[i] = reinterpret_cast<unsigned char *>(
        KYHC_CALL(probe.host, KyUtMemAllocText, shape.count, shape.size, &error));
    if (blocks[i] == nullptr) {
      check.fail("a %zu x %zu block was null", shape.count, shape.size);
      continue;
    }
    std::memset(blocks[i], static_cast<int>(0x10 + i), shape.count * shape.size);
  }
  // Blocks shorter than asked for would overlap their neighbours.
  for (std::size_t i = 0; i < kTextShapes.size(); ++i) {
    if (blocks[i] == nullptr) continue;
    const std::size_t bytes = kTextShapes[i].count * kTextShapes[i].size;
    const std::size_t at = firstOther(blocks[i], bytes, static_cast<unsigned char>(0x10 + i));
    if (at < bytes) {
      check.fail("byte %zu of a %zu x %zu block changed when later blocks were filled", at,
                 kTextShapes[i].count, kTextShapes[i].size);
    }
  }
  for (unsigned char *block : blocks) KYHC_CALL(probe.host, KyUtMemFree, block, &error);
}

// A variable that held a block, with guard bytes on both sides.
struct GuardedVariable {
  unsigned char before[kGuardBytes];
  void *held;
  unsigned char after[kGuardBytes];
};

void checkFreeAndForget(Probe &probe) {
  Check check(probe.report,
              "KyUtMemFree then KyUtMemForget with the pointer's width, blocks of both allocators",
              "make KyUtMemForget clear the width it is given and nothing more");
  for (int text = 0; text < 2; ++text) {
    GuardedVariable variable;
    std::memset(variable.before, kGuardFill, sizeof variable.before);
    std::memset(variable.after, kGuardFill, sizeof variable.after);
    int32_t error = 0;
    variable.held =
        text != 0 ? static_cast<void *>(KYHC_CALL(probe.host, KyUtMemAllocText, 1, 40, &error))
                  : KYHC_CALL(probe.host, KyUtMemAlloc, 1, 40, &error);
    if (variable.held == nullptr) {
      check.fail("the block to release was null");
      continue;
    }
    KYHC_CALL(probe.host, KyUtMemFree, variable.held, &error);
    KYHC_CALL(probe.host, KyUtMemForget, &variable.held, sizeof variable.held, &error);
    if (firstOther(variable.before, kGuardBytes, kGuardFill) < kGuardBytes ||
        firstOther(variable.after, kGuardBytes, kGuardFill) < kGuardBytes) {
      check.fail("KyUtMemForget wrote outside the %zu bytes of the variable", sizeof variable.held);
    }
  }
}

}  // namespace

void checkMemory(Probe &probe) {
  checkZeroFilled(probe);
  checkTextBlocks(probe);
  checkFreeAndForget(probe);
}

}  // namespace hostcheck
