#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"

namespace {

struct TableCase {
  const char* name;
  int y, m, d;
  LunarDate expected;
  int length;
};

}  // namespace

TEST(LunarYearTable, ConvertsGregorianDays) {
  const TableCase cases[] = {
      {"first day of the table", 1881, 1, 30, {1881, 1, 1, false}, 29},
      {"last day of the table", 2060, 12, 31, {2060, 12, 9, false}, 29},
      {"before the new year: previous row", 2006, 1, 28, {2005, 12, 29, false}, 29},
      {"new year's day 2006", 2006, 1, 29, {2006, 1, 1, false}, 30},
      {"regular month 7 of 2006 begins", 2006, 7, 25, {2006, 7, 1, false}, 30},
      {"last day of regular month 7", 2006, 8, 23, {2006, 7, 30, false}, 30},
      {"leap month 7 of 2006 begins", 2006, 8, 24, {2006, 7, 1, true}, 29},
      {"day 7 of the leap month 7", 2006, 8, 30, {2006, 7, 7, true}, 29},
      {"month 8 follows the leap month", 2006, 9, 22, {2006, 8, 1, false}, 30},
      {"lunar 1-20 of 2006", 2006, 2, 17, {2006, 1, 20, false}, 30},
      // The four mended rows.
      {"1989: month 7 begins on 08-02", 1989, 8, 2, {1989, 7, 1, false}, 29},
      {"1989: 08-01 is still month 6", 1989, 8, 1, {1989, 6, 30, false}, 30},
      {"2033: leap month 11 begins 12-22", 2033, 12, 22, {2033, 11, 1, true}, 29},
      {"2033: month 8 follows month 7 directly", 2033, 8, 25, {2033, 8, 1, false}, 29},
      {"2035: month 4 begins on 05-08", 2035, 5, 8, {2035, 4, 1, false}, 29},
      {"2035: 05-07 is still month 3", 2035, 5, 7, {2035, 3, 30, false}, 30},
      {"2055: leap month 6 has 30 days", 2055, 7, 24, {2055, 6, 1, true}, 30},
      {"2056-02-14 closes lunar 2055", 2056, 2, 14, {2055, 12, 29, false}, 29},
      {"2056-02-15 is lunar new year 2056", 2056, 2, 15, {2056, 1, 1, false}, 30},
  };
  for (const auto& c : cases) {
    const TableLunarResult r = TableLunarDate(MakeDate(c.y, c.m, c.d, 0, 0, 0));
    EXPECT_EQ(r.date, c.expected) << c.name << ": got " << r.date.year << "-" << r.date.month
                                  << "-" << r.date.day << (r.date.leap ? " leap" : "");
    EXPECT_EQ(r.monthLength, c.length) << c.name;
  }
}

TEST(LunarYearTable, TimeOfDayDoesNotMoveTheDay) {
  const TableLunarResult r = TableLunarDate(MakeDate(2006, 1, 28, 23, 59, 0));
  EXPECT_EQ(r.date, (LunarDate{2005, 12, 29, false}));
}

// Every row as the table reads it (TableLunarDate), from its new year to the
// day before the next row's: the year starts on month 1 day 1 and ends on
// the last day of month 12; it has 12 months, or 13 with one leap month, of
// 29 or 30 days, and so 353..355 days, or 383..385 with the leap month. The
// lunar years 1881 to 2059 hold 66 leap months (about seven in every nineteen
// years). The row's text starts with its year and gives the new year from
// 21 January to 20 February, where lunar new year always falls, and each
// month's code is one of the six the table uses.
TEST(LunarYearTable, EveryRowIsALunarYearReachingTheNextRowsNewYear) {
  int leapMonths = 0;
  for (int k = 0; k < kLunarYearRows; ++k) {
    const std::string text(LunarYearRowText(k));
    ASSERT_EQ(text.size(), 20u) << "row " << k;
    ASSERT_EQ(std::stoi(text.substr(0, 4)), 1881 + k);
    EXPECT_EQ(text.find_first_not_of("014589", 8), std::string::npos) << text;
    const DateValue newYear = ParseLunarYearRow(text).newYear;
    const int month = MonthOf(newYear), day = DayOf(newYear);
    EXPECT_TRUE((month == 1 && day >= 21) || (month == 2 && day <= 20)) << text;
    EXPECT_EQ(TableLunarDate(newYear).date, (LunarDate{1881 + k, 1, 1, false})) << text;
    if (k + 1 == kLunarYearRows) break;  // lunar 2060 ends after the table's last day

    const DateValue nextNewYear = ParseLunarYearRow(LunarYearRowText(k + 1)).newYear;
    int months = 0, leaps = 0;
    for (DateValue d = newYear; d < nextNewYear; d += 1) {
      const TableLunarResult r = TableLunarDate(d);
      ASSERT_EQ(r.date.year, 1881 + k) << text << " at day " << DaysBetween(d, newYear);
      if (r.date.day != 1) continue;
      ++months;
      if (r.date.leap) ++leaps;
      EXPECT_TRUE(r.monthLength == 29 || r.monthLength == 30) << text << " month " << r.date.month;
    }
    const TableLunarResult last = TableLunarDate(nextNewYear - 1);
    EXPECT_EQ(last.date.month, 12) << text;
    EXPECT_FALSE(last.date.leap) << text;
    EXPECT_EQ(last.date.day, last.monthLength) << text;
    EXPECT_LE(leaps, 1) << text;
    EXPECT_EQ(months, 12 + leaps) << text;
    const int days = DaysBetween(nextNewYear, newYear);
    if (leaps == 0) EXPECT_TRUE(days >= 353 && days <= 355) << text << ": " << days << " days";
    else EXPECT_TRUE(days >= 383 && days <= 385) << text << ": " << days << " days";
    leapMonths += leaps;
  }
  EXPECT_EQ(leapMonths, 66);
}

// Walking the table day by day, the lunar date only ever advances by one day
// or starts a new month at day 1 after a month of 29 or 30 days.
TEST(LunarYearTable, ConsecutiveDaysAdvanceWithoutGapsOrRepeats) {
  TableLunarResult previous = TableLunarDate(kLunarTableFirst);
  for (DateValue d = kLunarTableFirst + 1; d <= kLunarTableLast; d += 1) {
    const TableLunarResult r = TableLunarDate(d);
    if (r.date.day == 1) {
      ASSERT_EQ(previous.date.day, previous.monthLength) << "at " << YearOf(d) << "-" << MonthOf(d) << "-" << DayOf(d);
    } else {
      ASSERT_EQ(r.date.day, previous.date.day + 1) << "at " << YearOf(d) << "-" << MonthOf(d) << "-" << DayOf(d);
      ASSERT_EQ(r.date.month, previous.date.month);
      ASSERT_EQ(r.date.leap, previous.date.leap);
    }
    previous = r;
  }
}

TEST(LunarYearTable, RangeGatesIncludeTheirBounds) {
  EXPECT_FALSE(InLunarTable(kLunarTableFirst - 1));
  EXPECT_TRUE(InLunarTable(kLunarTableFirst));
  EXPECT_TRUE(InLunarTable(kLunarTableLast + 0.99));  // the last day at 23:45
  EXPECT_FALSE(InLunarTable(kLunarTableLast + 1));
  EXPECT_EQ(LunarYearRowText(-1), "");
  EXPECT_EQ(LunarYearRowText(kLunarYearRows), "");
  EXPECT_EQ(MakeDate(1881, 1, 30, 0, 0, 0), kLunarTableFirst);
  EXPECT_EQ(MakeDate(2060, 12, 31, 0, 0, 0), kLunarTableLast);
}

TEST(LunarYearTable, DatesOutsideTheTableStayInsideItsRows) {
  for (DateValue d : {kFirstDate, kLunarTableFirst - 1, kLunarTableLast + 400, kLastDate}) {
    const TableLunarResult r = TableLunarDate(d);
    EXPECT_GE(r.date.year, 1881);
    EXPECT_LE(r.date.year, 2060);
    EXPECT_GE(r.date.day, 1);
    EXPECT_LE(r.date.day, 30);
  }
}
