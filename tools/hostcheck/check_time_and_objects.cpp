// Time texts, the animation state and, with --object, the object services.
#include <array>
#include <cstdint>

#include "probe.h"

namespace hostcheck {

namespace {

struct SecondsCase {
  const char *text;
  double seconds;
};

// Plain seconds as note commands give interval times.
constexpr std::array<SecondsCase, 6> kSecondsCases = {
    {{"12.5", 12.5}, {"0", 0}, {"-7", -7}, {"86400", 86400}, {"0.25", 0.25}, {"3600.75", 3600.75}}};

// The object handed to the object services with --object: a zero-filled
// record of the probe's own, which only a host that looks no further than
// the handle accepts.
alignas(16) unsigned char probeObject[256];

}  // namespace

void checkTimeText(Probe &probe) {
  {
    Check check(probe.report,
                "KyUtTextToTime reads plain seconds with the default date format (0)");
    for (const SecondsCase &c : kSecondsCases) {
      int32_t error = 0;
      const double seconds =
          KYHC_CALL(probe.host, KyUtTextToTime, c.text, KY_DATE_FORMAT_SECONDS, &error);
      if (seconds != c.seconds || error != 0) {
        check.fail("\"%s\" gave %g (error word %d)", c.text, seconds, error);
        break;
      }
    }
  }
  Check check(probe.report, "KyUtAnimState returns the animation state");
  if (KYHC_CALL(probe.host, KyUtAnimState) == nullptr) check.fail("returned null");
}

void checkObjects(Probe &probe) {
  if (!probe.withObject) {
    probe.report.skip("object services KyUtOMRedrawKey and KyUtOMSendMsg",
                      "they need a live object; run with --object");
    return;
  }
  KyObject object = probeObject;
  {
    Check check(probe.report, "KyUtOMRedrawKey gives one key per object, found equal in a list");
    int32_t error = 0;
    void *key = KYHC_CALL(probe.host, KyUtOMRedrawKey, object, &error);
    void *again = KYHC_CALL(probe.host, KyUtOMRedrawKey, object, &error);
    if (key == nullptr) {
      check.fail("the key was null");
    } else if (again != key) {
      check.fail("a second call gave another key");
    } else {
      // The plug-in queues a key once: a list without callbacks finds it.
      KyUtList list =
          KYHC_CALL(probe.host, KyUtListCreate, nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
      if (list == nullptr) return check.fail("KyUtListCreate returned null");
      probe.add(key, list);
      if (KYHC_CALL(probe.host, KyUtListFind, again, list, &error) != key) {
        check.fail("a list did not find the key");
      }
      KYHC_CALL(probe.host, KyUtListFree, list, &error);
    }
  }
  // Only that they return: what the host draws is not seen here.
  Check check(probe.report, "KyUtOMSendMsg takes DrawGfx (scope 0) and AnimUpdateGfx (scope -2)");
  int32_t error = 0;
  KYHC_CALL(probe.host, KyUtOMSendMsg, object, KY_OM_SCOPE_OBJECT, "DrawGfx", nullptr, &error);
  KYHC_CALL(probe.host, KyUtOMSendMsg, object, KY_OM_SCOPE_ANIMATION, "AnimUpdateGfx", nullptr,
            &error);
}

void checkCallRecords(Probe &probe) {
  {
    Check check(probe.report, "KyUtListAdd returns 0 after a successful add");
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
    if (pops.calls == 0) {
      probe.report.skip(name, "not called");
      continue;
    }
    Check check(probe.report, name);
    if (pops.wrongCalls != 0) {
      check.fail("popped %d bytes, not %u, in %u of %u calls", pops.lastWrongPop,
                 pops.argumentBytes, pops.wrongCalls, pops.calls);
    }
  }
#else
  probe.report.skip("each service pops exactly its arguments", "only on 32-bit Windows");
#endif
}

}  // namespace hostcheck
