// A host whose KyUtListNext walks from the last element to the first.
#include "kystandin.h"
#include "list_rec.h"

KYUTIL_API void *KY_CALL KyUtListNext(KyUtList list, int32_t *error) {
  if (list == nullptr) {
    if (error != nullptr) *error = KY_STANDIN_ERR_NULL_LIST;
    return nullptr;
  }
  if (list->cursor >= list->elements.size()) return nullptr;
  list->timeIndex.invalidate();
  return list->elements[list->elements.size() - 1 - list->cursor++];
}
