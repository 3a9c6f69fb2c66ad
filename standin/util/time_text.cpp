// KyUtTextToTime and the scenario epoch that ISO-8601 times count from.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "kystandin.h"
#include "standin_error.h"
#include "time_parse.h"

namespace {

kystandin::util::UtcInstant scenarioEpoch;  // 1970-01-01T00:00:00Z until set

}  // namespace

// A result of 0 is also a valid time, so only the error word tells a failure apart. A successful
// call does not write that word, so the caller has to clear it beforehand.
double KY_CALL KyUtTextToTime(const char *text, int32_t dateFormat, int32_t *error) {
  if (dateFormat != KY_DATE_FORMAT_SECONDS && dateFormat != KY_DATE_FORMAT_ISO8601) {
    kystandin::setError(error, KY_STANDIN_ERR_BAD_DATE_FORMAT);
    return 0;
  }
  if (text == nullptr) {
    kystandin::setError(error, KY_STANDIN_ERR_BAD_TIME_TEXT);
    return 0;
  }
  const std::string_view view(text, std::strlen(text));
  if (dateFormat == KY_DATE_FORMAT_SECONDS) {
    // Plain seconds are returned as read, without the epoch. When either parser yields nothing,
    // control falls through to the shared error below. With an epoch at 10.75 s and a time at
    // 12.25 s, the sum is 2 + (0.25 - 0.75) = 1.5.
    if (const auto seconds = kystandin::util::parseSeconds(view)) return *seconds;
  } else if (const auto instant = kystandin::util::parseIso8601(view)) {
    // Whole seconds first, so the fraction keeps its precision.
    return static_cast<double>(instant->wholeSeconds - scenarioEpoch.wholeSeconds) +
           (instant->fraction - scenarioEpoch.fraction);
  }
  kystandin::setError(error, KY_STANDIN_ERR_BAD_TIME_TEXT);
  return 0;
}

int32_t KY_CALL KyStandinSetScenarioEpoch(const char *iso8601) {
  if (iso8601 == nullptr) return KY_STANDIN_ERR_BAD_TIME_TEXT;
  const auto instant =
      kystandin::util::parseIso8601(std::string_view(iso8601, std::strlen(iso8601)));
  // The epoch is assigned only after a full parse, so a bad text leaves the previous one in force.
  if (!instant) return KY_STANDIN_ERR_BAD_TIME_TEXT;
  scenarioEpoch = *instant;
  return 0;
}
