// LunarToSolar, SolarToLunar and LunarMonthDays: round trips over whole
// spans, the shape of every lunar year, and bad input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

namespace {

DateValue Day(int y, int m, int d) { return MakeDate(y, m, d, 0, 0, 0); }

using Lunar = LunarDate;

Lunar ToLunar(DateValue solar) { return SolarToLunar(solar); }

// Walks the days from `first` to `last` and checks that the lunar dates
// follow each other: the day goes up by one, or a new month starts whose
// predecessor had 29 or 30 days; every day converts back to itself.
void CheckSpan(DateValue first, DateValue last) {
  Lunar previous = ToLunar(first);
  for (DateValue day = first + 1; day <= last; day += 1) {
    const Lunar l = ToLunar(day);
    if (l.day != 1) {
      ASSERT_EQ(l.day, previous.day + 1) << "day " << day;
      ASSERT_EQ(l.month, previous.month);
      ASSERT_EQ(l.leap, previous.leap);
    } else {
      ASSERT_TRUE(previous.day == 29 || previous.day == 30) << "day " << day;
      ASSERT_EQ(LunarMonthDays(previous.year, previous.month, previous.leap), previous.day);
      if (l.leap) {
        ASSERT_EQ(l.month, previous.month) << "a leap month follows its own month, day " << day;
      } else {
        ASSERT_EQ(l.month, previous.month % 12 + 1) << "day " << day;
        ASSERT_EQ(l.year, previous.year + (l.month == 1 ? 1 : 0)) << "day " << day;
      }
    }
    DateValue back = 0;
    ASSERT_EQ(LunarToSolar(l.year, l.month, l.day, l.leap, back), kLunarConverted) << "day " << day;
    ASSERT_EQ(back, day);
    previous = l;
  }
}

TEST(LunarConversion, EveryDayOf1881To2100FollowsAndRoundTrips) {
  CheckSpan(Day(1881, 1, 1), Day(2100, 12, 31));
}

// Outside the tabulated span the events are computed at run time; the edges
// of the range and a few centuries stand for the rest.
TEST(LunarConversion, DistantCenturiesFollowAndRoundTrip) {
  CheckSpan(Day(100, 1, 1), Day(103, 12, 31));
  CheckSpan(Day(1790, 1, 1), Day(1810, 12, 31));  // where the table begins
  CheckSpan(Day(2190, 1, 1), Day(2210, 12, 31));  // and where it ends
  CheckSpan(Day(5000, 1, 1), Day(5002, 12, 31));
  CheckSpan(Day(9996, 1, 1), Day(9999, 12, 31));
}

// Every lunar year has 12 months, or 13 with exactly one leap month; its
// months have 29 or 30 days. Sampled across the whole range.
TEST(LunarConversion, LunarYearsHaveTwelveMonthsOrOneLeap) {
  for (int year = 100; year <= 9998; year += 397) {
    int leapMonths = 0;
    int days = 0;
    for (int month = 1; month <= 12; ++month) {
      const int length = LunarMonthDays(year, month, false);
      ASSERT_TRUE(length == 29 || length == 30) << year << "-" << month;
      days += length;
      DateValue solar = 0;
      if (LunarToSolar(year, month, 1, true, solar) == kLunarConverted) {
        ++leapMonths;
        days += LunarMonthDays(year, month, true);
      }
    }
    ASSERT_LE(leapMonths, 1) << year;
    DateValue newYear = 0, nextNewYear = 0;
    LunarToSolar(year, 1, 1, false, newYear);
    LunarToSolar(year + 1, 1, 1, false, nextNewYear);
    ASSERT_EQ(nextNewYear - newYear, days) << year;
    ASSERT_EQ(days > 370, leapMonths == 1) << year;
    // The lunar new year falls between 20 January and 21 February (a little
    // earlier in the last millennia, where the calendar slips).
    ASSERT_GE(newYear, Day(year, 1, 15)) << year;
    ASSERT_LE(newYear, Day(year, 2, 21)) << year;
  }
}

TEST(LunarConversion, EdgesOfTheRange) {
  Lunar first = ToLunar(Day(100, 1, 1));
  EXPECT_EQ(first.year, 99);  // 0100-01-01 lies before the lunar new year of 100
  DateValue solar = 0;
  EXPECT_EQ(LunarToSolar(first.year, first.month, first.day, first.leap, solar), kLunarConverted);
  EXPECT_EQ(solar, kFirstDate);

  Lunar last = ToLunar(Day(9999, 12, 31));
  EXPECT_EQ(last.year, 9999);
  EXPECT_EQ(LunarToSolar(last.year, last.month, last.day, last.leap, solar), kLunarConverted);
  EXPECT_EQ(solar, kLastDate);

  // Lunar days past either end are clamped into the range and say so.
  EXPECT_EQ(LunarToSolar(9999, 12, 30, false, solar), kLunarAdjusted);
  EXPECT_EQ(solar, kLastDate);
  EXPECT_EQ(LunarToSolar(99, 1, 1, false, solar), kLunarAdjusted);
  EXPECT_EQ(solar, kFirstDate);
  EXPECT_EQ(LunarToSolar(50, 6, 1, false, solar), kLunarAdjusted);
  EXPECT_EQ(solar, kFirstDate);
  EXPECT_EQ(LunarToSolar(20000, 6, 1, false, solar), kLunarAdjusted);
  EXPECT_EQ(solar, kLastDate);
}

struct BadLunar {
  const char* name;
  int year, month, day;
  bool leap;
  // The valid lunar date it converts as.
  int asYear, asMonth, asDay;
  bool asLeap;
};

class BadLunarDates : public testing::TestWithParam<BadLunar> {};

TEST_P(BadLunarDates, ConvertAsNearestValidDate) {
  const BadLunar& c = GetParam();
  DateValue solar = 0, expected = 0;
  ASSERT_EQ(LunarToSolar(c.asYear, c.asMonth, c.asDay, c.asLeap, expected), kLunarConverted);
  EXPECT_EQ(LunarToSolar(c.year, c.month, c.day, c.leap, solar), kLunarAdjusted);
  EXPECT_EQ(solar, expected);
  EXPECT_EQ(LunarMonthDays(c.year, c.month, c.leap), LunarMonthDays(c.asYear, c.asMonth, c.asLeap));
  EXPECT_EQ(SolarTermName(c.year, c.month, c.day, c.leap), "");
}

// 2006: month 7 has 30 days, its leap month 29; month 8 has 30 days.
INSTANTIATE_TEST_SUITE_P(
    InvalidInput, BadLunarDates,
    testing::Values(BadLunar{"month_0", 2006, 0, 5, false, 2006, 1, 5, false},
                    BadLunar{"month_13", 2006, 13, 5, false, 2006, 12, 5, false},
                    BadLunar{"negative_month", 2006, -7, 5, false, 2006, 1, 5, false},
                    BadLunar{"day_0", 2006, 8, 0, false, 2006, 8, 1, false},
                    BadLunar{"day_past_leap_month_end", 2006, 7, 30, true, 2006, 7, 29, true},
                    BadLunar{"day_31", 2006, 8, 31, false, 2006, 8, 30, false},
                    BadLunar{"leap_flag_without_leap_month", 2006, 8, 3, true, 2006, 8, 3, false},
                    BadLunar{"leap_flag_in_year_without_leap", 2007, 3, 3, true, 2007, 3, 3, false},
                    BadLunar{"huge_day", 2006, 8, 1000000, false, 2006, 8, 30, false}),
    [](const testing::TestParamInfo<BadLunar>& info) { return std::string(info.param.name); });

// Dates outside the range, NaN and infinities convert as the nearest valid
// date, never as garbage.
TEST(LunarConversion, BadDateValuesAreClamped) {
  const Lunar first = ToLunar(kFirstDate);
  const Lunar last = ToLunar(kLastDate);
  for (DateValue bad : {-1e9, -657435.0, -std::numeric_limits<double>::infinity()}) {
    const Lunar l = ToLunar(bad);
    EXPECT_EQ(l.year, first.year);
    EXPECT_EQ(l.day, first.day);
  }
  for (DateValue bad : {1e9, 2958466.5, std::numeric_limits<double>::infinity()}) {
    const Lunar l = ToLunar(bad);
    EXPECT_EQ(l.year, last.year);
    EXPECT_EQ(l.day, last.day);
  }
  const Lunar nan = ToLunar(std::nan(""));
  EXPECT_TRUE(nan.day >= 1 && nan.day <= 30);
}

// The time of day never moves the lunar date, below zero included (-1.75 is
// 1899-12-29 18:00).
TEST(LunarConversion, TimeOfDayIsIgnored) {
  const Lunar midnight = ToLunar(-1.0);
  const Lunar evening = ToLunar(-1.75);
  EXPECT_EQ(midnight.day, evening.day);
  const Lunar noon = ToLunar(Day(2024, 2, 10) + 0.999);
  EXPECT_EQ(noon.day, 1);
}

}  // namespace
