// The lunar year table of the core (with its four mended rows) and the
// astronomical service give the same lunar date, and the same month length,
// on every day of 1901-01-01..2060-12-31.
//
// Before 1901 they part once: the table starts lunar 1896 on 1896-02-13,
// the service on 02-14, since that new moon fell at 00:12 UTC+8, before
// midnight by the local mean time of Beijing that the calendar then used.
// The service keeps UTC+8 for every year.
#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"
#include "lunar_service/lunar_service.h"

namespace {

TEST(TableAgreement, EveryDayOf1901To2060) {
  InitAppState();
  FillLunarYearTable();
  const DateValue first = MakeDate(1901, 1, 1, 0, 0, 0);
  const DateValue last = MakeDate(2060, 12, 31, 0, 0, 0);
  int days = 0;
  for (DateValue day = first; day <= last; day += 1, ++days) {
    const TableLunarResult table = TableLunarDate(day);
    LunarDate service;
    ASSERT_EQ(SolarToLunar(day, service.year, service.month, service.day, service.leap), 1);
    ASSERT_EQ(table.date, service) << YearOf(day) << "-" << MonthOf(day) << "-" << DayOf(day)
                                   << ": table " << table.date.year << "/" << table.date.month
                                   << (table.date.leap ? "L/" : "/") << table.date.day << ", service "
                                   << service.year << "/" << service.month
                                   << (service.leap ? "L/" : "/") << service.day;
    ASSERT_EQ(table.monthLength, LunarMonthDays(service.year, service.month, service.leap))
        << YearOf(day) << "-" << MonthOf(day) << "-" << DayOf(day);
  }
  EXPECT_EQ(days, 58440);  // 160 years of days
}

}  // namespace
