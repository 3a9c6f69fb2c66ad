/* Everything the plug-in uses of its host: the services of KyUtil, KyUtMem
 * and KyUtOM, and the host's records, which the public header kygfxutil.h
 * declares. */
#ifndef KY_HOST_H
#define KY_HOST_H

#include "ky_ut_mem.h"
#include "ky_ut_om.h"
#include "ky_util.h"
#include "kygfxutil.h"

#endif /* KY_HOST_H */
