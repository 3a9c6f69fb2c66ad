// The x87 control word as a test host sets it before calling: precision
// control in bits 8-9 (0x000 24 bits, 0x200 53 bits, 0x300 64 bits),
// rounding control in bits 10-11, exception masks in bits 0-5. On targets
// without x87 arithmetic (x86-64 computes doubles in SSE) there is none.
#ifndef KYGX_TESTS_WIN32_FPU_CONTROL_H
#define KYGX_TESTS_WIN32_FPU_CONTROL_H

#include <cstdint>

namespace kygx::test {

#if defined(__i386__) && defined(__GNUC__)
inline constexpr bool kHasControlWord = true;

inline uint16_t controlWord() {
  uint16_t word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word));
  return word;
}

inline void setControlWord(uint16_t word) {
  __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(word));  // the flags cleared first
}

// The exception flags of the status word (bits 0-5).
inline uint16_t exceptionFlags() {
  uint16_t word = 0;
  __asm__ __volatile__("fnstsw %0" : "=m"(word));
  return static_cast<uint16_t>(word & 0x3f);
}
#else
inline constexpr bool kHasControlWord = false;
inline uint16_t controlWord() {
  return 0;
}
inline void setControlWord(uint16_t) {}
inline uint16_t exceptionFlags() {
  return 0;
}
#endif

// The flags a call may leave set: inexact (precision), and denormal operand,
// which loading a subnormal double onto the x87 raises.
inline constexpr uint16_t kInexactFlag = 0x20;
inline constexpr uint16_t kDenormalFlag = 0x02;

// The words a host runs with: mingw-w64's start-up (64-bit precision), the
// C runtime's documented default (53), and Direct3D's unless told otherwise
// (24); all round to nearest with every exception masked.
inline constexpr uint16_t kHostControlWords[] = {0x37f, 0x27f, 0x07f};

// A control word to set before each call, when `set`.
struct ControlWord {
  bool set = false;
  uint16_t word = 0;
};

}  // namespace kygx::test

#endif  // KYGX_TESTS_WIN32_FPU_CONTROL_H
