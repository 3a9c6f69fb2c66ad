/* Everything the plug-in uses of its host: the services of KyUtil, KyUtMem
 * and KyUtOM, and the host's records. */
#ifndef KY_HOST_H
#define KY_HOST_H

#include "ky_records.h"
#include "ky_ut_mem.h"
#include "ky_ut_om.h"
#include "ky_util.h"

/* IntervalItem as the host lays it out. */
KY_STATIC_ASSERT(sizeof(IntervalItem) == 24, "IntervalItem is 24 bytes");
KY_STATIC_ASSERT(offsetof(IntervalItem, start) == 0, "IntervalItem.start");
KY_STATIC_ASSERT(offsetof(IntervalItem, stop) == 8, "IntervalItem.stop");
KY_STATIC_ASSERT(offsetof(IntervalItem, mode) == 16, "IntervalItem.mode");
KY_STATIC_ASSERT(offsetof(IntervalItem, extra) == 20, "IntervalItem.extra");

#endif /* KY_HOST_H */
