// The lunar year table of the core (with its four mended rows) and the
// astronomical service give the same lunar date, and the same month length,
// on every day of 1901-01-01..2060-12-31.
//
// Before 1901 they part once: the table starts lunar 1896 on 1896-02-13,
// the service on 02-14, since that new moon fell at 00:12 UTC+8, before
// midnight by the local mean time of Beijing that the calendar then used.
// The service keeps UTC+8 for every year.
#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"
#include "lunar_service/lunar_service.h"

namespace {

TEST(TableAgreement, EveryDayOf1901To2060) {
  const DateValue first = MakeDate(1901, 1, 1, 0, 0, 0);
  const DateValue last = MakeDate(2060, 12, 31, 0, 0, 0);
  for (DateValue day = first; day <= last; day += 1) {
    const TableLunarResult table = TableLunarDate(day);
    const LunarDate service = SolarToLunar(day);
    ASSERT_EQ(table.date, service) << YearOf(day) << "-" << MonthOf(day) << "-" << DayOf(day)
                                   << ": table " << table.date.year << "/" << table.date.month
                                   << (table.date.leap ? "L/" : "/") << table.date.day << ", service "
                                   << service.year << "/" << service.month
                                   << (service.leap ? "L/" : "/") << service.day;
    ASSERT_EQ(table.monthLength, LunarMonthDays(service.year, service.month, service.leap))
        << YearOf(day) << "-" << MonthOf(day) << "-" << DayOf(day);
  }
}

// Before 1901 they part on the days of the table's first month of lunar 1896
// only (1896-02-13..03-13, 30 days), which the service starts a day later
// and ends on the same day.
TEST(TableAgreement, Before1901TheyPartInTheFirstMonthOf1896Only) {
  int parted = 0;
  for (DateValue day = kLunarTableFirst; day < MakeDate(1901, 1, 1, 0, 0, 0); day += 1) {
    const LunarDate table = TableLunarDate(day).date;
    if (table == SolarToLunar(day)) continue;
    ++parted;
    ASSERT_EQ(table.year, 1896) << YearOf(day) << "-" << MonthOf(day) << "-" << DayOf(day);
    ASSERT_EQ(table.month, 1) << YearOf(day) << "-" << MonthOf(day) << "-" << DayOf(day);
  }
  EXPECT_EQ(parted, 30);
}

}  // namespace
