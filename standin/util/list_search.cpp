// Lists: find and remove by key.
#include <cstddef>
#include <cstdint>

#include "kystandin.h"
#include "list_rec.h"
#include "standin_error.h"

using kystandin::setError;

void *KY_CALL KyUtListFind(const void *key, KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return nullptr;
  }
  list->timeIndex.invalidate();  // the caller may change the element it gets
  // Index loop with the size read each step: a compare callback cannot
  // change the list, but this stays in bounds even if one did.
  for (std::size_t i = 0; i < list->elements.size(); ++i) {
    if (kystandin::util::matches(*list, key, list->elements[i])) return list->elements[i];
  }
  return nullptr;
}

int32_t KY_CALL KyUtListRemove(const void *key, KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return 1;
  }
  for (std::size_t i = 0; i < list->elements.size(); ++i) {
    void *element = list->elements[i];
    if (!kystandin::util::matches(*list, key, element)) continue;
    list->elements.erase(list->elements.begin() + static_cast<std::ptrdiff_t>(i));
    list->timeIndex.invalidate();
    if (i < list->cursor) --list->cursor;  // the cursor keeps its next element
    if (list->release != nullptr) list->release(element, error);
    return 0;
  }
  setError(error, KY_STANDIN_ERR_NOT_FOUND);
  return 1;
}
