// Time texts as note commands give them, and the animation state.
#include <array>
#include <cstdint>

#include "probe.h"

namespace hostcheck {

namespace {

// Feeds fixed texts to the host's text-to-time service, compares each result with the seconds
// paired with it here, then asks once for the animation state.
struct SecondsCase {
  const char *text;
  double seconds;
};

// Plain seconds as note commands give interval times.
constexpr std::array<SecondsCase, 6> kSecondsCases = {
    {{"12.5", 12.5}, {"0", 0}, {"-7", -7}, {"86400", 86400}, {"0.25", 0.25}, {"3600.75", 3600.75}}};

}  // namespace

void checkTimeText(Probe &probe) {
  {
    Check check(probe.report, "KyUtTextToTime reads plain seconds with the default date format (0)",
                "make KyUtTextToTime read plain seconds for date format 0");
    for (const SecondsCase &c : kSecondsCases) {
      // Starts at zero for each case, so a host that leaves the word alone on success passes.
      int32_t error = 0;
      const double seconds =
          KYHC_CALL(probe.host, KyUtTextToTime, c.text, KY_DATE_FORMAT_SECONDS, &error);
      // Exact comparison holds because values such as 12.5 and 3600.75 are exact in binary; a case
      // like 0.1 would depend on the host's rounding.
      if (seconds != c.seconds || error != 0) {
        check.fail("\"%s\" gave %g (error word %d)", c.text, seconds, error);
        break;
      }
    }
  }
  Check check(probe.report, "KyUtAnimState returns the animation state",
              "make KyUtAnimState return the host's animation state");
  // Only null fails; the state itself is not read.
  if (KYHC_CALL(probe.host, KyUtAnimState) == nullptr) check.fail("returned null");
}

}  // namespace hostcheck
