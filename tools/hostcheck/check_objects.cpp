// The object services, called only with --object.
#include <cstdint>

#include "probe_lists.h"

namespace hostcheck {

namespace {

// The object handed to the object services with --object: a zero-filled
// record of the probe's own, which only a host that looks no further than
// the handle accepts.
alignas(16) unsigned char probeObject[256];

}  // namespace

void checkObjects(Probe &probe) {
  if (!probe.withObject) {
    probe.report.skip("object services KyUtOMRedrawKey and KyUtOMSendMsg",
                      "they need a live object; run with --object");
    return;
  }
  KyObject object = probeObject;
  {
    Check check(probe.report, "KyUtOMRedrawKey gives one key per object, found equal in a list",
                "make KyUtOMRedrawKey give the same key for the same object");
    int32_t error = 0;
    void *key = KYHC_CALL(probe.host, KyUtOMRedrawKey, object, &error);
    void *again = KYHC_CALL(probe.host, KyUtOMRedrawKey, object, &error);
    if (key == nullptr) {
      check.fail("the key was null");
    } else if (again != key) {
      check.fail("a second call gave another key");
    } else {
      // The plug-in queues a key once: a list without callbacks finds it.
      ScopedList list(probe, nullptr, nullptr, KY_UT_LIST_ORDERED);
      if (list.get() == nullptr) return check.fail("KyUtListCreate returned null");
      probe.add(key, list.get());
      if (KYHC_CALL(probe.host, KyUtListFind, again, list.get(), &error) != key) {
        check.fail("a list did not find the key");
      }
    }
  }
  // Only that they return: what the host draws is not seen here.
  Check check(probe.report, "KyUtOMSendMsg takes DrawGfx (scope 0) and AnimUpdateGfx (scope -2)",
              "make KyUtOMSendMsg accept both messages");
  int32_t error = 0;
  KYHC_CALL(probe.host, KyUtOMSendMsg, object, KY_OM_SCOPE_OBJECT, "DrawGfx", nullptr, &error);
  KYHC_CALL(probe.host, KyUtOMSendMsg, object, KY_OM_SCOPE_ANIMATION, "AnimUpdateGfx", nullptr,
            &error);
}

}  // namespace hostcheck
