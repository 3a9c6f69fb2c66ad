// What every group of checks works with: the host's services, the report,
// and the record of every list addition the probe makes.
#ifndef KYGX_HOSTCHECK_PROBE_H
#define KYGX_HOSTCHECK_PROBE_H

#include <cstdint>

#include "host_calls.h"
#include "report.h"

namespace hostcheck {

// The results of KyUtListAdd over the whole run: a successful add (the
// element joined the list) is to return 0.
struct AddRecord {
  uint32_t adds = 0;
  uint32_t nonzero = 0;
  int32_t lastNonzero = 0;
};

struct Probe {
  HostCalls &host;
  Report &report;
  bool withObject = false;  // --object: the object services are called
  AddRecord adds;

  // Adds `element` to `list` and records the result; true when the result
  // was 0.
  bool add(void *element, KyUtList list) {
    int32_t error = 0;
    const int32_t result = KYHC_CALL(host, KyUtListAdd, element, list, &error);
    ++adds.adds;
    if (result != 0) {
      ++adds.nonzero;
      adds.lastNonzero = result;
    }
    return result == 0;
  }
};

// The groups of checks, each writing its lines; in report order.
void checkLists(Probe &probe);
void checkMemory(Probe &probe);
void checkIntervals(Probe &probe);
void checkRestOfLine(Probe &probe);
void checkTimeText(Probe &probe);
void checkObjects(Probe &probe);
// The add results and, on 32-bit Windows, the bytes each service popped.
void checkCallRecords(Probe &probe);

}  // namespace hostcheck

#endif  // KYGX_HOSTCHECK_PROBE_H
