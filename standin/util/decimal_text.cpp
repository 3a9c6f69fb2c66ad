// The stand-in's one conversion of decimal texts to doubles.
#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include <fast_float/fast_float.h>

#include "time_parse.h"

namespace kystandin::util {

// fast_float rounds correctly when doubles are computed in double precision,
// which the stand-in's build ensures (SSE2 arithmetic on 32-bit x86,
// KygxExactDoubles.cmake), so the x87 control word a host sets changes
// nothing here. A build that computes on the x87 fails here instead.
static_assert(FLT_EVAL_METHOD == 0, "the stand-in computes doubles in double precision");

std::optional<double> decimalToDouble(std::string_view text, bool exponentAllowed) {
  // fast_float gives inf for an overflow and 0 for an underflow without
  // saying so.
  double value = 0;
  const char *end = text.data() + text.size();
  const auto format =
      exponentAllowed ? fast_float::chars_format::general : fast_float::chars_format::fixed;
  const auto [stop, failure] = fast_float::from_chars(text.data(), end, value, format);
  if (failure != std::errc() || stop != end || std::isinf(value)) return std::nullopt;
  if (value == 0 && text.find_first_of("123456789") < text.find_first_of("eE")) return std::nullopt;
  return value;
}

}  // namespace kystandin::util
