// Lists: the cursor walk and KyUtListApply.
#include <cstddef>
#include <cstdint>

#include "kystandin.h"
#include "list_rec.h"
#include "standin_error.h"

using kystandin::setError;

void KY_CALL KyUtListRewind(KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return;
  }
  list->cursor = 0;
}

void *KY_CALL KyUtListNext(KyUtList list, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return nullptr;
  }
  if (list->cursor >= list->elements.size()) return nullptr;
  list->timeIndex.invalidate();  // the caller may change the element it gets
  return list->elements[list->cursor++];
}

void KY_CALL KyUtListApply(KyUtList list, KyUtApplyFn function, int32_t argument, int32_t *error) {
  if (list == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_LIST);
    return;
  }
  if (function == nullptr) {
    setError(error, KY_STANDIN_ERR_NULL_ARGUMENT);
    return;
  }
  list->timeIndex.invalidate();  // the function may change the elements
  // Walks by index, leaving the cursor where it was.
  for (std::size_t i = 0; i < list->elements.size(); ++i) {
    function(list->elements[i], argument, error);
  }
}
