#include <gtest/gtest.h>

#include <ctime>

#include <chrono>
#include <limits>

#include "core/date_arithmetic.h"
#include "core/date_text.h"

// Every day of the valid range, with a time of day, made and taken apart
// again; the day numbers are checked against <chrono> independently.
TEST(DateArithmetic, RoundTripsEveryDayFrom0100To9999) {
  using namespace std::chrono;
  const sys_days first = year{100} / January / 1;
  const sys_days last = year{9999} / December / 31;
  int hour = 0, minute = 0;
  for (sys_days day = first; day <= last; day += days{1}) {
    const year_month_day ymd{day};
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    hour = (hour + 5) % 24;
    minute = (minute + 13) % 60;
    const DateValue v = MakeDate(y, m, d, hour, minute, 0);
    const long long dayNumber = (day - sys_days{year{1899} / December / 30}).count();
    ASSERT_EQ(DayNumber(v), dayNumber) << y << "-" << m << "-" << d;
    ASSERT_EQ(YearOf(v), y);
    ASSERT_EQ(MonthOf(v), m);
    ASSERT_EQ(DayOf(v), d);
    ASSERT_EQ(HourOf(v), hour) << y << "-" << m << "-" << d;
    ASSERT_EQ(MinuteOf(v), minute) << y << "-" << m << "-" << d;
    ASSERT_EQ(WeekdayOf(v), static_cast<int>(weekday{day}.c_encoding()) + 1);
  }
}

TEST(DateArithmetic, FollowsTheOleConventionOnBothSidesOfDayZero) {
  EXPECT_DOUBLE_EQ(MakeDate(1899, 12, 30, 0, 0, 0), 0);
  EXPECT_DOUBLE_EQ(MakeDate(1899, 12, 31, 0, 0, 0), 1);
  EXPECT_DOUBLE_EQ(MakeDate(1899, 12, 29, 6, 0, 0), -1.25);
  EXPECT_DOUBLE_EQ(MakeDate(1899, 12, 29, 0, 0, 0), -1.0);
  EXPECT_DOUBLE_EQ(MakeDate(100, 1, 1, 0, 0, 0), kFirstDate);
  EXPECT_DOUBLE_EQ(MakeDate(9999, 12, 31, 0, 0, 0), kLastDate);
  EXPECT_EQ(HourOf(-1.25), 6);
  EXPECT_EQ(DayOf(-1.25), 29);
  // -0.25 is day 0 at 06:00, like 0.25.
  EXPECT_EQ(DayOf(-0.25), 30);
  EXPECT_EQ(HourOf(-0.25), 6);
}

TEST(DateArithmetic, AReadTimeIsNeverOneSecondShort) {
  // 10:00 is stored as 0.41666...; reading it must not give 09:59.
  for (int h = 0; h < 24; ++h) {
    for (int m = 0; m < 60; ++m) {
      const DateValue v = MakeDate(2006, 3, 15, h, m, 0);
      ASSERT_EQ(HourOf(v), h);
      ASSERT_EQ(MinuteOf(v), m);
      ASSERT_EQ(SecondOf(v), 0);
    }
  }
  EXPECT_EQ(DayOf(MakeDate(2006, 3, 15, 23, 59, 59)), 15);
}

struct RollCase {
  const char* name;
  int y, m, d, h, mi;
  int ey, em, ed, eh, emi;
};

TEST(DateArithmetic, PartsOutsideTheirRangeRollOverAndTheResultStaysValid) {
  const RollCase cases[] = {
      {"day 0 is the last day of the month before", 2006, 3, 0, 0, 0, 2006, 2, 28, 0, 0},
      {"day 31 of April is 1 May", 2006, 4, 31, 0, 0, 2006, 5, 1, 0, 0},
      {"month 13 is January of the next year", 2006, 13, 1, 0, 0, 2007, 1, 1, 0, 0},
      {"month 0 is December of the year before", 2006, 0, 5, 0, 0, 2005, 12, 5, 0, 0},
      {"hour 24 is the next day", 2006, 12, 31, 24, 0, 2007, 1, 1, 0, 0},
      {"minute 60 is the next hour", 2006, 1, 1, 10, 60, 2006, 1, 1, 11, 0},
      {"year 99 clamps to 0100-01-01", 99, 12, 31, 0, 0, 100, 1, 1, 0, 0},
      {"year 0 clamps to 0100-01-01", 0, 0, 0, 0, 0, 100, 1, 1, 0, 0},
      {"negative year clamps to 0100-01-01", -5000, 1, 1, 0, 0, 100, 1, 1, 0, 0},
      {"year 10000 clamps to 9999-12-31 23:59", 10000, 1, 1, 0, 0, 9999, 12, 31, 23, 59},
      {"huge month clamps to 9999-12-31 23:59", 9999, 2000000000, 1, 0, 0, 9999, 12, 31, 23, 59},
      {"huge negative day clamps to 0100-01-01", 2006, 1, -2000000000, 0, 0, 100, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const DateValue v = MakeDate(c.y, c.m, c.d, c.h, c.mi, 0);
    EXPECT_EQ(YearOf(v), c.ey) << c.name;
    EXPECT_EQ(MonthOf(v), c.em) << c.name;
    EXPECT_EQ(DayOf(v), c.ed) << c.name;
    EXPECT_EQ(HourOf(v), c.eh) << c.name;
    EXPECT_EQ(MinuteOf(v), c.emi) << c.name;
  }
}

TEST(DateArithmetic, PartsOfValuesOutsideTheRangeAreClamped) {
  EXPECT_EQ(YearOf(1e12), 9999);
  EXPECT_EQ(YearOf(-1e12), 100);
  EXPECT_EQ(YearOf(std::numeric_limits<double>::infinity()), 9999);
  EXPECT_EQ(YearOf(std::numeric_limits<double>::quiet_NaN()), 1899);
  EXPECT_EQ(MonthOf(-1e12), 1);
}

TEST(DateArithmetic, DaysInMonthFollowsTheGregorianLeapRule) {
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(2004, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(2006, 4), 30);
  EXPECT_EQ(DaysInMonth(2006, 12), 31);
  EXPECT_EQ(DaysInMonth(2006, 0), 0);
  EXPECT_EQ(DaysInMonth(2006, 13), 0);
  EXPECT_EQ(DaysInMonth(40000, 2), 29);  // beyond std::chrono::year's range
}

TEST(DateArithmetic, DaysBetweenCountsCalendarDays) {
  EXPECT_EQ(DaysBetween(MakeDate(2006, 8, 24, 0, 0, 0), MakeDate(2006, 1, 29, 0, 0, 0)), 207);
  EXPECT_EQ(DaysBetween(MakeDate(1900, 1, 1, 0, 0, 0), MakeDate(1899, 12, 1, 0, 0, 0)), 31);
  // Across day zero with times: calendar days, not the reals' difference.
  EXPECT_EQ(DaysBetween(MakeDate(1899, 12, 30, 1, 0, 0), MakeDate(1899, 12, 29, 23, 0, 0)), 1);
}

// A local clock reading as localtime_r gives it: the year counts from 1900,
// the month from 0; the rest of the broken-down time is taken as it reads.
struct LocalTimeCase {
  const char* name;
  int tmYear, tmMon, tmMday, tmHour, tmMin, tmSec;
  bool summerTime;
  const char* expected;
};

TEST(DateArithmetic, ALocalClockReadingBecomesTheDateItShows) {
  const LocalTimeCase cases[] = {
      {"tm_year 126 and tm_mon 0 are January 2026", 126, 0, 1, 0, 0, 0, false, "2026-01-01 00:00:00"},
      {"tm_mon 11 is December", 106, 11, 31, 23, 59, 59, false, "2006-12-31 23:59:59"},
      {"the seconds are kept", 106, 7, 24, 10, 30, 17, false, "2006-08-24 10:30:17"},
      {"a reading in summer time is taken as the clock shows it", 88, 5, 1, 12, 0, 0, true, "1988-06-01 12:00:00"},
      {"a leap second 23:59:60 is the next day's 00:00:00", 116, 11, 31, 23, 59, 60, false, "2017-01-01 00:00:00"},
      {"a year past 9999 is held to the last second", 8100, 0, 1, 0, 0, 0, false, "9999-12-31 23:59:59"},
  };
  for (const auto& c : cases) {
    std::tm local{};
    local.tm_year = c.tmYear;
    local.tm_mon = c.tmMon;
    local.tm_mday = c.tmMday;
    local.tm_hour = c.tmHour;
    local.tm_min = c.tmMin;
    local.tm_sec = c.tmSec;
    local.tm_isdst = c.summerTime ? 1 : 0;
    EXPECT_EQ(DateTimeText(DateValueOfLocalTime(local)), c.expected) << c.name;
  }
  // Before 1899-12-30 the value keeps its time of day as a positive fraction.
  std::tm beforeDayZero{};
  beforeDayZero.tm_year = -1;
  beforeDayZero.tm_mon = 11;
  beforeDayZero.tm_mday = 29;
  beforeDayZero.tm_hour = 6;
  EXPECT_DOUBLE_EQ(DateValueOfLocalTime(beforeDayZero), -1.25);
}

TEST(FirstWeekdayOfMonth, GivesTheColumn) {
  EXPECT_EQ(FirstWeekdayOfMonth(2006, 1), 0);  // a Sunday
  EXPECT_EQ(FirstWeekdayOfMonth(2006, 2), 3);  // a Wednesday
  EXPECT_EQ(FirstWeekdayOfMonth(2006, 7), 6);  // a Saturday
  EXPECT_EQ(FirstWeekdayOfMonth(1899, 12), 5);  // a Friday, before day 0
  EXPECT_EQ(FirstWeekdayOfMonth(100, 1), 5);    // a Friday, the first month of the range
}

TEST(DateTimeText, WritesZeroPaddedPartsToTheSecond) {
  EXPECT_EQ(DateTimeText(MakeDate(2006, 8, 24, 10, 30, 0)), "2006-08-24 10:30:00");
  EXPECT_EQ(DateTimeText(MakeDate(100, 1, 1, 0, 0, 0)), "0100-01-01 00:00:00");
  EXPECT_EQ(DateTimeText(MakeDate(1899, 12, 29, 6, 0, 5)), "1899-12-29 06:00:05");
}
