/* KyUtMem: the host's memory service.
 *
 * Blocks of both allocators are released with KyUtMemFree. A failed
 * allocation returns null and writes a nonzero error word. */
#ifndef KY_HOST_UT_MEM_H
#define KY_HOST_UT_MEM_H

#include "ky_types.h"

#if defined(KYUTMEM_BUILDING)
#define KYUTMEM_API KY_EXPORT
#else
#define KYUTMEM_API KY_IMPORT
#endif

KY_EXTERN_C_BEGIN

/* Returns a block of count * size bytes, all zero; null (error nonzero) when
 * memory runs out or count * size overflows. */
KYUTMEM_API void *KY_CALL KyUtMemAlloc(size_t count, size_t size, int32_t *error);

/* Returns a block of count * size bytes for texts and buffers; its content is
 * unspecified. Null (error nonzero) on failure, as KyUtMemAlloc. */
KYUTMEM_API char *KY_CALL KyUtMemAllocText(size_t count, size_t size, int32_t *error);

/* Releases a block of either allocator; null is accepted and does nothing. */
KYUTMEM_API void KY_CALL KyUtMemFree(void *block, int32_t *error);

/* Clears the variable at `variable`, `width` bytes wide, that held a block
 * just released, so that no dangling pointer stays behind. */
KYUTMEM_API void KY_CALL KyUtMemForget(void *variable, size_t width, int32_t *error);

KY_EXTERN_C_END

#endif /* KY_HOST_UT_MEM_H */
