/*
 * Tries a field as a number first, then as a keyword.
 */
#include "argument_reader.h"

namespace kygx {

NumberOrKeyword ArgumentReader::numberOr(char *field, const char *keyword) {
  // An earlier failure also returns here, even with a field present.
  if (!check(field != nullptr)) return {false, 0};
  int32_t value = 0;
  switch (leadingDigits(field, value)) {
    case DigitTest::kPasses:
      return {false, value};
    case DigitTest::kOverflows:
      // The reader stays unfailed, so callers must test for the empty number.
      return {false, std::nullopt};
    case DigitTest::kFails:
      break;
  }
  const bool isKeyword = exactKeyword(field, keyword);
  check(isKeyword);
  return {isKeyword, 0};
}

}  // namespace kygx
