/* Types shared by every host service.
 *
 * Conventions:
 *  1. An error word is an int32_t; services take its address last and write
 *     nonzero on failure. Callers set it to 0 beforehand.
 *  2. A list is an opaque handle (KyUtList); a null handle is no list.
 *  3. A list owns its elements: remove, clear and free release them through
 *     the release callback given at creation, and never otherwise.
 *  4. Graphics objects are opaque handles that only the host looks into. */
#ifndef KY_HOST_TYPES_H
#define KY_HOST_TYPES_H

#include <stddef.h>
#include <stdint.h>

#include "ky_callconv.h"

KY_EXTERN_C_BEGIN

/* KyUtList and KyObject, the handles, are the public header's. */

/* Release callback of a list: releases one element; may write the error word. */
typedef void(KY_CALL *KyUtReleaseFn)(void *element, int32_t *error);

/* Compare callback of a list: (key or element, element); 0 when equal,
 * negative when the left is smaller, positive when it is greater. */
typedef int32_t(KY_CALL *KyUtCompareFn)(const void *left, const void *right);

/* Function applied to every element by KyUtListApply, with the argument word
 * given to the apply call. */
typedef void(KY_CALL *KyUtApplyFn)(void *element, int32_t argument, int32_t *error);

KY_EXTERN_C_END

#endif /* KY_HOST_TYPES_H */
