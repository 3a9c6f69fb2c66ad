// The precision of the plug-in's own double arithmetic, whatever the host
// did to the FPU. On 32-bit x86 the x87 rounds every result to the precision
// that the control word names, which the host sets: 64 bits (mingw-w64's
// start-up, many hosts), 53 (the C runtime's default) or 24 (Direct3D's
// unless told otherwise); at 64 a double result is rounded twice, at 24 it
// loses half its digits. The C++ library's std::from_chars computes on the
// x87 as well. A DoublePrecision set for the length of a conversion makes it
// round once, correctly, and gives the host its control word back. Elsewhere
// doubles are computed in double precision and it does nothing.
#ifndef KYGX_TEXT_DOUBLE_PRECISION_H
#define KYGX_TEXT_DOUBLE_PRECISION_H

#include <cstdint>

namespace kygx {

#if defined(__i386__) && defined(__GNUC__)

class DoublePrecision {
 public:
  // Saves the host's control word and sets kConversionWord unless the host
  // runs with it already.
  DoublePrecision() {
    __asm__ __volatile__("fnstcw %0" : "=m"(host_) : : "memory");
    if (host_ != kConversionWord)
      __asm__ __volatile__("fldcw %0" : : "m"(kConversionWord) : "memory");
  }
  // Gives the host its control word back.
  ~DoublePrecision() {
    if (host_ != kConversionWord) __asm__ __volatile__("fldcw %0" : : "m"(host_) : "memory");
  }
  DoublePrecision(const DoublePrecision &) = delete;
  DoublePrecision &operator=(const DoublePrecision &) = delete;

  // Passes `value` through memory at this point of the program: a value
  // computed from it is computed after this call, and a value passed here
  // has been computed (and rounded to a double) before it. The compiler
  // keeps asm statements of this kind in their order, so arithmetic between
  // two of them stays inside the DoublePrecision's lifetime.
  static void pin(double &value) { __asm__ __volatile__("" : "+m"(value) : : "memory"); }

 private:
  // 53-bit precision, rounding to nearest, every exception masked: what
  // correct rounding of a double needs, and the C runtime's default.
  static constexpr uint16_t kConversionWord = 0x027f;
  uint16_t host_ = 0;
};

#else

class DoublePrecision {
 public:
  DoublePrecision() = default;
  DoublePrecision(const DoublePrecision &) = delete;
  DoublePrecision &operator=(const DoublePrecision &) = delete;
  static void pin(double &) {}
};

#endif

}  // namespace kygx

#endif  // KYGX_TEXT_DOUBLE_PRECISION_H
