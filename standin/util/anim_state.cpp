// The host's animation state.
#include "kystandin.h"

namespace {

AnimState animState;  // currentTime 0 until the host (or a test) sets it

}  // namespace

AnimState *KY_CALL KyUtAnimState(void) {
  return &animState;
}
