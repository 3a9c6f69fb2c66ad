// KyUtTextToTime over both date formats, and the scenario epoch.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "kystandin.h"

namespace {

// For an unreadable text `expected` is not used; the test requires a result of 0 instead.
struct TimeCase {
  const char *text;
  int32_t format;
  bool readable;
  double expected;  // when readable
};

constexpr int32_t kSec = KY_DATE_FORMAT_SECONDS;
constexpr int32_t kIso = KY_DATE_FORMAT_ISO8601;

// White space around the text is accepted, anything else left over is not. Seconds need a digit
// beside the point and after an exponent sign. Values too large or too small for a double fail,
// yet "0e999" is a plain zero and the smallest subnormal passes. An offset is taken off the clock
// time: 11:30+02:00 and 04:00-05:30 are both 09:30Z. 1900 is no leap year, being divisible by 100
// but not by 400.
const TimeCase kCases[] = {
    // Plain seconds.
    {"12.5", kSec, true, 12.5},
    {"0", kSec, true, 0},
    {"  -3.25\t", kSec, true, -3.25},
    {"+7", kSec, true, 7},
    {".5", kSec, true, 0.5},
    {"5.", kSec, true, 5},
    {"1e3", kSec, true, 1000},
    {"2.5E-1", kSec, true, 0.25},
    {"1e+2", kSec, true, 100},
    {"250\r\n", kSec, true, 250},
    {"", kSec, false, 0},
    {"   ", kSec, false, 0},
    {".", kSec, false, 0},
    {"-", kSec, false, 0},
    {"12,5", kSec, false, 0},
    {"12.5s", kSec, false, 0},
    {"1 2", kSec, false, 0},
    {"1e", kSec, false, 0},
    {"1e+", kSec, false, 0},
    {"--1", kSec, false, 0},
    {"inf", kSec, false, 0},
    {"nan", kSec, false, 0},
    {"0x10", kSec, false, 0},
    {"1e999", kSec, false, 0},
    {"1e-999", kSec, false, 0},
    {"0e999", kSec, true, 0},
    {"4.9406564584124654e-324", kSec, true, 4.9406564584124654e-324},
    {"2026-12-18T09:30:00Z", kSec, false, 0},
    // ISO-8601 UTC date-times, from the default epoch 1970-01-01T00:00:00Z.
    {"1970-01-01T00:00:00Z", kIso, true, 0},
    {"1970-01-02T00:00:01Z", kIso, true, 86401},
    {"2000-03-01T00:00:00Z", kIso, true, 951868800},
    {"2026-12-18T09:30:00Z", kIso, true, 1797586200},
    {"2026-12-18T09:30:00.25Z", kIso, true, 1797586200.25},
    {" 2024-02-29T23:59:59Z ", kIso, true, 1709251199},
    {"1969-12-31T23:59:59Z", kIso, true, -1},
    {"2026-12-18T11:30:00+02:00", kIso, true, 1797586200},
    {"2026-12-18T04:00:00-05:30", kIso, true, 1797586200},
    {"2026-12-18T09:30:00", kIso, false, 0},
    {"2026-12-18 09:30:00Z", kIso, false, 0},
    {"2026-12-18T09:30Z", kIso, false, 0},
    {"2026-13-01T00:00:00Z", kIso, false, 0},
    {"2026-00-01T00:00:00Z", kIso, false, 0},
    {"2026-04-31T00:00:00Z", kIso, false, 0},
    {"2023-02-29T00:00:00Z", kIso, false, 0},
    {"1900-02-29T00:00:00Z", kIso, false, 0},
    {"2026-12-00T00:00:00Z", kIso, false, 0},
    {"2026-12-18T24:00:00Z", kIso, false, 0},
    {"2026-12-18T09:60:00Z", kIso, false, 0},
    {"2026-12-18T09:30:60Z", kIso, false, 0},
    {"2026-12-18T09:30:00.Z", kIso, false, 0},
    {"2026-12-18T09:30:00,5Z", kIso, false, 0},
    {"2026-12-18T09:30:00ZZ", kIso, false, 0},
    {"2026-12-18T09:30:00+2:00", kIso, false, 0},
    {"2026-12-18T09:30:00+02", kIso, false, 0},
    {"2026-1-18T09:30:00Z", kIso, false, 0},
    {"+026-12-18T09:30:00Z", kIso, false, 0},
    {"12.5", kIso, false, 0},
    {"", kIso, false, 0},
};

TEST(TextToTime, ReadsOrRejectsEachForm) {
  for (const TimeCase &c : kCases) {
    int32_t error = 0;
    const double time = KyUtTextToTime(c.text, c.format, &error);
    if (c.readable) {
      EXPECT_EQ(error, 0) << '"' << c.text << '"';
      EXPECT_DOUBLE_EQ(time, c.expected) << '"' << c.text << '"';
    } else {
      // A rejected text must give both the error code and a time of 0. The quotes in the message
      // make blank texts visible.
      EXPECT_EQ(error, KY_STANDIN_ERR_BAD_TIME_TEXT) << '"' << c.text << '"';
      EXPECT_EQ(time, 0) << '"' << c.text << '"';
    }
  }
}

TEST(TextToTime, FractionalSecondsKeepTheirPrecision) {
  int32_t error = 0;
  const double time = KyUtTextToTime("2026-12-18T09:30:00.000001Z", kIso, &error);
  // Near 1.8e9 neighbouring doubles are 2^-22, about 2.4e-7, apart. The nearest one to a
  // microsecond is 4 steps, about 9.5e-7, so the tolerance admits that value but neither
  // neighbour.
  EXPECT_NEAR(time - 1797586200, 0.000001, 1e-7);
}

TEST(TextToTime, NullTextAndUnknownFormatFail) {
  int32_t error = 0;
  EXPECT_EQ(KyUtTextToTime(nullptr, kSec, &error), 0);
  EXPECT_EQ(error, KY_STANDIN_ERR_BAD_TIME_TEXT);
  error = 0;
  // The text "12" reads well as seconds, so only the format can cause this failure.
  EXPECT_EQ(KyUtTextToTime("12", 7, &error), 0);
  EXPECT_EQ(error, KY_STANDIN_ERR_BAD_DATE_FORMAT);
}

TEST(TextToTime, IsoTimesCountFromTheScenarioEpoch) {
  // The half second in the epoch shows in each result: 09:30 is 34200 - 0.5 = 34199.5, and one
  // second before midnight is -1 - 0.5 = -1.5.
  ASSERT_EQ(KyStandinSetScenarioEpoch("2026-12-18T00:00:00.5Z"), 0);
  int32_t error = 0;
  EXPECT_DOUBLE_EQ(KyUtTextToTime("2026-12-18T09:30:00Z", kIso, &error), 34199.5);
  EXPECT_DOUBLE_EQ(KyUtTextToTime("2026-12-17T23:59:59Z", kIso, &error), -1.5);
  EXPECT_DOUBLE_EQ(KyUtTextToTime("60", kSec, &error), 60);  // seconds ignore the epoch
  EXPECT_EQ(error, 0);

  EXPECT_NE(KyStandinSetScenarioEpoch("yesterday"), 0);  // unchanged
  // One second after midnight minus the half second gives 0.5, which proves that the rejected text
  // left the earlier epoch in force.
  EXPECT_DOUBLE_EQ(KyUtTextToTime("2026-12-18T00:00:01Z", kIso, &error), 0.5);
  // The epoch outlives the test, and the ISO rows of the table above count from 1970.
  ASSERT_EQ(KyStandinSetScenarioEpoch("1970-01-01T00:00:00Z"), 0);
  EXPECT_DOUBLE_EQ(KyUtTextToTime("1970-01-01T00:01:00Z", kIso, &error), 60);
}

TEST(TextToTime, IgnoresADecimalCommaLocale) {
  // Copied into a string because a later `setlocale` call may overwrite the text it returned.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  const char *set = nullptr;
  for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "German_Germany.1252"}) {
    // `setlocale` returns null and changes nothing when a name is not installed, so the loop stops
    // at the first one that took effect.
    if ((set = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
  }
  if (set == nullptr) GTEST_SKIP() << "no decimal-comma locale installed";
  int32_t error = 0;
  EXPECT_DOUBLE_EQ(KyUtTextToTime("12.5", kSec, &error), 12.5);
  EXPECT_DOUBLE_EQ(KyUtTextToTime("1970-01-01T00:00:00.25Z", kIso, &error), 0.25);
  EXPECT_EQ(error, 0);
  // The comma stays an error even where the locale makes it the decimal sign.
  EXPECT_EQ(KyUtTextToTime("12,5", kSec, &error), 0);
  // The locale belongs to the whole process. The checks above do not leave the test on failure, so
  // this line is still reached.
  std::setlocale(LC_NUMERIC, previous.c_str());
}

}  // namespace
