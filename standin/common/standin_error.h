// Writing the error word, shared by the three stand-in libraries.
#ifndef KYGX_STANDIN_ERROR_H
#define KYGX_STANDIN_ERROR_H

#include <cstdint>

namespace kystandin {

// Writes `code` (a KY_STANDIN_ERR_* value) into the caller's error word; a
// null word is tolerated and left alone. Never writes 0.
inline void setError(int32_t *error, int32_t code) {
  if (error != nullptr) *error = code;
}

}  // namespace kystandin

#endif  // KYGX_STANDIN_ERROR_H
