#include "number_format.h"

#include <charconv>

namespace kygx {
namespace {

// Digits after the decimal point, as "%f" writes them.
constexpr int kFixedDecimals = 6;

}  // namespace

std::size_t formatInt(int32_t value, char (&out)[kIntTextCapacity]) {
  // The capacity holds every int32_t, so the conversion cannot run short.
  const auto result = std::to_chars(out, out + kIntTextCapacity - 1, value);
  *result.ptr = '\0';
  return static_cast<std::size_t>(result.ptr - out);
}

std::size_t formatFixed6(double value, char (&out)[kFixedTextCapacity]) {
  // std::to_chars is locale-independent and exact, as glibc's printf is; the
  // capacity holds the longest text a double can give.
  const auto result = std::to_chars(out, out + kFixedTextCapacity - 1, value,
                                    std::chars_format::fixed, kFixedDecimals);
  char *end = result.ec == std::errc{} ? result.ptr : out;
  *end = '\0';
  return static_cast<std::size_t>(end - out);
}

}  // namespace kygx
