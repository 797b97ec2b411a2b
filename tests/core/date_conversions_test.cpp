#include <gtest/gtest.h>

#include <chrono>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/date_seconds.h"

namespace {

using namespace std::chrono;

// The expected day numbers were counted independently of <chrono>
// (Python's date ordinals inside 1..9999, the Gregorian leap rule beyond).
struct DayCase {
  const char* name;
  int year, month, day;
  int dayNumber;
};

const DayCase kDays[] = {
    {"0100-01-01, the first day of the range", 100, 1, 1, -657434},
    {"9999-12-31, the last day of the range", 9999, 12, 31, 2958465},
    {"0099-12-31, the day before the range", 99, 12, 31, -657435},
    {"10000-01-01, the day after the range", 10000, 1, 1, 2958466},
    {"0097-01-01, the first day the lunar service computes", 97, 1, 1, -658529},
    {"10002-12-31, the last day it computes", 10002, 12, 31, 2959561},
    {"1899-12-30 is day 0", 1899, 12, 30, 0},
    {"1899-12-29 is day -1", 1899, 12, 29, -1},
    {"1600-02-29, a leap day before day 0", 1600, 2, 29, -109512},
    {"1970-01-01, the epoch of sys_days", 1970, 1, 1, 25569},
};

TEST(DateConversions, CivilDatesAndDayNumbersAgreeBothWays) {
  for (const DayCase& c : kDays) {
    const sys_days civil = year{c.year} / month{static_cast<unsigned>(c.month)} / day{static_cast<unsigned>(c.day)};
    EXPECT_EQ(SysDaysOfDate(c.year, c.month, c.day), civil) << c.name;
    EXPECT_EQ(DayNumberOfDate(c.year, c.month, c.day), c.dayNumber) << c.name;
    EXPECT_EQ(DayNumberOfSysDays(civil), c.dayNumber) << c.name;
    EXPECT_EQ(SysDaysOfDayNumber(c.dayNumber), civil) << c.name;
    EXPECT_EQ(YearOfDayNumber(c.dayNumber), c.year) << c.name;
    EXPECT_EQ(DateValueOfSysDays(civil), static_cast<DateValue>(c.dayNumber)) << c.name;
    // Inside the range, the DateValue side reads the same day.
    if (c.year >= kFirstYear && c.year <= kLastYear) {
      const DateValue midnight = MakeDate(c.year, c.month, c.day, 0, 0, 0);
      EXPECT_EQ(DateValueOfSysDays(civil), midnight) << c.name;
      EXPECT_EQ(DayNumber(midnight), c.dayNumber) << c.name;
    }
  }
}

// Beijing-time moments, their civil day, and the UTC moment they name. The
// UTC side is written as its own clock face, eight hours behind.
struct MomentCase {
  const char* name;
  int year, month, day, hour, minute, second;  // Beijing time
  int dayNumber;                               // of that civil day
  int utcYear, utcMonth, utcDay, utcHour, utcMinute, utcSecond;
};

const MomentCase kMoments[] = {
    {"2026-01-01 00:00 is 16:00 UTC the day before", 2026, 1, 1, 0, 0, 0, 46023, 2025, 12, 31, 16, 0, 0},
    {"1970-01-01 08:00 is the Unix epoch", 1970, 1, 1, 8, 0, 0, 25569, 1970, 1, 1, 0, 0, 0},
    {"1899-12-29 06:00, before day 0, is 1899-12-28 22:00 UTC", 1899, 12, 29, 6, 0, 0, -1, 1899, 12, 28, 22, 0, 0},
    {"1899-12-29 23:59:59 lies on day -1, not day 0", 1899, 12, 29, 23, 59, 59, -1, 1899, 12, 29, 15, 59, 59},
    {"0100-01-01 00:00, the first moment", 100, 1, 1, 0, 0, 0, -657434, 99, 12, 31, 16, 0, 0},
    {"9999-12-31 23:59:59, the last moment", 9999, 12, 31, 23, 59, 59, 2958465, 9999, 12, 31, 15, 59, 59},
    {"0097-01-01 04:00, outside the range, is not clamped", 97, 1, 1, 4, 0, 0, -658529, 96, 12, 31, 20, 0, 0},
};

TEST(DateConversions, BeijingSecondsGiveTheirDayAndTheirUtcMoment) {
  for (const MomentCase& c : kMoments) {
    const DateSeconds beijing =
        static_cast<DateSeconds>(c.dayNumber) * kSecondsPerDay + c.hour * 3600 + c.minute * 60 + c.second;
    EXPECT_EQ(DayNumberOfSeconds(beijing), c.dayNumber) << c.name;
    const sys_seconds utc = sys_days{year{c.utcYear} / c.utcMonth / c.utcDay} + hours{c.utcHour} +
                            minutes{c.utcMinute} + seconds{c.utcSecond};
    EXPECT_EQ(UtcOfBeijingSeconds(beijing).time_since_epoch().count(), utc.time_since_epoch().count()) << c.name;
    // Inside the range, a DateValue of that moment gives the same seconds.
    if (c.year >= kFirstYear && c.year <= kLastYear) {
      EXPECT_EQ(LocalSecondsOf(MakeDate(c.year, c.month, c.day, c.hour, c.minute, c.second)), beijing) << c.name;
    }
  }
}

}  // namespace
