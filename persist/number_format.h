// Numbers as the note section writes them: the bytes of "%d" and "%f" in the
// C locale, whatever locale the process has set.
#ifndef KYGX_PERSIST_NUMBER_FORMAT_H
#define KYGX_PERSIST_NUMBER_FORMAT_H

#include <cstddef>
#include <cstdint>

namespace kygx {

// Capacity of an integer text: "-2147483648" (11 characters) plus the terminator.
inline constexpr std::size_t kIntTextCapacity = 12;

// Capacity of a fixed-point time text: a sign, the 309 integer digits of the
// largest double, the point and six decimals (317 characters), plus the
// terminator, with room to spare.
inline constexpr std::size_t kFixedTextCapacity = 320;

// Writes `value` into `out` as a signed decimal, terminated; returns its length.
std::size_t formatInt(int32_t value, char (&out)[kIntTextCapacity]);

// Writes `value` into `out` as "%f" does: fixed-point, six decimals rounded
// half to even on the exact binary value, a minus sign for every negative
// value (-0.0 and tiny negatives give "-0.000000"), "inf", "-inf", "nan" or
// "-nan" for the non-finite ones. Terminated; returns its length.
std::size_t formatFixed6(double value, char (&out)[kFixedTextCapacity]);

// Writes the same text as formatFixed6 at `out`, which has room for
// kFixedTextCapacity characters, without a terminator; returns its end.
char *writeFixed6(double value, char *out);

}  // namespace kygx

#endif  // KYGX_PERSIST_NUMBER_FORMAT_H
