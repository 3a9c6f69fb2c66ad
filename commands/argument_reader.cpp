#include "argument_reader.h"

namespace kygx {

NumberOrKeyword ArgumentReader::numberOr(char *field, const char *keyword) {
  NumberOrKeyword read{false, 0};
  if (!check(field != nullptr)) return read;
  switch (leadingDigits(field, read.number)) {
    case DigitTest::kPasses:
      break;
    case DigitTest::kOverflows:
      check(false);
      break;
    case DigitTest::kFails:
      read.isKeyword = exactKeyword(field, keyword);
      check(read.isKeyword);
      break;
  }
  return read;
}

}  // namespace kygx
