// A host whose KyUtListAdd adds the element and then returns 1.
#include "kystandin.h"

extern "C" int32_t KY_CALL variantBaseListAdd(void *element, KyUtList list, int32_t *error);

KYUTIL_API int32_t KY_CALL KyUtListAdd(void *element, KyUtList list, int32_t *error) {
  variantBaseListAdd(element, list, error);
  return 1;
}
