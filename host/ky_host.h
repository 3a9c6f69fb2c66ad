/* Everything the plug-in uses of its host. The services of KyUtil, KyUtMem
 * and KyUtOM and the records are declared, with their contracts, once: in the
 * public headers kygfxutil_host.h and kygfxutil.h. This header adds only the
 * short spellings that the plug-in's code, the stand-in and the tools use. */
#ifndef KY_HOST_H
#define KY_HOST_H

#include "kygfxutil_host.h"

#define KY_CALL KYGX_CALL
#define KY_EXPORT KYGX_HOST_EXPORT
#define KY_IMPORT KYGX_HOST_IMPORT

#ifdef __cplusplus
#define KY_EXTERN_C_BEGIN extern "C" {
#define KY_EXTERN_C_END }
#else
#define KY_EXTERN_C_BEGIN
#define KY_EXTERN_C_END
#endif

#endif /* KY_HOST_H */
