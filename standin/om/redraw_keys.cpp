// KyUtOMRedrawKey: one key per object, kept for the life of the process.
#include <new>
#include <unordered_map>

#include "kystandin.h"
#include "standin_error.h"

namespace {

// The key of an object is the address of its entry here: stable (map nodes
// never move), distinct from the object pointer, and not a live block.
struct RedrawKeyEntry {
  KyObject object = nullptr;
};

std::unordered_map<KyObject, RedrawKeyEntry> &registry() {
  static auto *keys = new std::unordered_map<KyObject, RedrawKeyEntry>();
  return *keys;
}

}  // namespace

void *KY_CALL KyUtOMRedrawKey(KyObject object, int32_t *error) {
  if (object == nullptr) {
    kystandin::setError(error, KY_STANDIN_ERR_NULL_ARGUMENT);
    return nullptr;
  }
  try {
    RedrawKeyEntry &entry = registry()[object];
    entry.object = object;
    return &entry;
  } catch (const std::bad_alloc &) {
    kystandin::setError(error, KY_STANDIN_ERR_NO_MEMORY);
    return nullptr;
  }
}
