// What was recorded over every call of the run: the results of KyUtListAdd
// and, on 32-bit Windows, the bytes each service popped.
#include <cstddef>
#include <string>

#include "probe.h"

namespace hostcheck {

// Calls no service itself: it reads what the probe has gathered, so it speaks only for calls made
// before it.
void checkCallRecords(Probe &probe) {
  {
    Check check(probe.report, "KyUtListAdd returns 0 after a successful add",
                "make KyUtListAdd return 0 when it added (alone, harmless to this version)");
    const AddRecord &adds = probe.adds;
    if (adds.nonzero != 0) {
      check.fail("returned %d (and %u of %u adds nonzero) though the element joined the list",
                 adds.lastNonzero, adds.nonzero, adds.adds);
    }
  }
#if KYHC_STACK_CHECK
  for (std::size_t s = 0; s < kServiceCount; ++s) {
    const auto service = static_cast<Service>(s);
    const PopRecord &pops = probe.host.pops(service);
    const std::string name = std::string(serviceName(service)) + " pops exactly its arguments";
    // Without a call there is no evidence either way, so the service is reported as skipped and
    // does not count as passed.
    if (pops.calls == 0) {
      probe.report.skip(name, "not called");
      continue;
    }
    Check check(probe.report, name, "rebuild the library with __stdcall services");
    // Only the last wrong size is kept beside the count, so one message stands for all the wrong
    // calls of a service.
    if (pops.wrongCalls != 0) {
      check.fail("popped %lld bytes, not %u, in %u of %u calls",
                 static_cast<long long>(pops.lastWrongPop), pops.argumentBytes, pops.wrongCalls,
                 pops.calls);
    }
  }
#else
  probe.report.skip("each service pops exactly its arguments", "only on 32-bit Windows");
#endif
}

}  // namespace hostcheck
