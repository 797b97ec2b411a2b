// The lunar year table: the program's own 180 rows for the lunar years 1881
// to 2060, from which the month grid labels its days.
#pragma once

#include <string_view>

#include "core/date_value.h"
#include "core/lunar_date.h"

constexpr int kLunarTableFirstYear = 1881;
constexpr int kLunarTableLastYear = 2060;
constexpr int kLunarYearRows = kLunarTableLastYear - kLunarTableFirstYear + 1;

// The days the table labels, and with them the ranges of the other texts
// the calendar shows (the year tests include both bounds):
// - lunar labels of the grid and the lunar columns of an export:
//   1881-01-30..2060-12-31, the table's first and last day;
// - constellation, weekday and the solar-term line: years 1881..2060;
// - stem-branch pairs, day officers, the zodiac animal and the panel's lunar
//   line: years 1901..2048.
constexpr DateValue kLunarTableFirst = -6908;  // 1881-01-30
constexpr DateValue kLunarTableLast = 58806;   // 2060-12-31
constexpr int kTermLineFirstYear = kLunarTableFirstYear;
constexpr int kTermLineLastYear = kLunarTableLastYear;
constexpr int kAlmanacFirstYear = 1901;
constexpr int kAlmanacLastYear = 2048;

// InLunarTable: the day (its time ignored) lies in 1881-01-30..2060-12-31.
bool InLunarTable(DateValue day);

// InTermLineYears, InAlmanacYears: the year lies in 1881..2060, 1901..2048.
constexpr bool InTermLineYears(int year) {
  return year >= kTermLineFirstYear && year <= kTermLineLastYear;
}
constexpr bool InAlmanacYears(int year) {
  return year >= kAlmanacFirstYear && year <= kAlmanacLastYear;
}

// LunarYearRowText: row k (0 = lunar year 1881 .. 179 = 2060), described
// below; empty for k outside 0..179.
std::string_view LunarYearRowText(int k);

// A row: characters 1-4 the year, 5-6 and 7-8 the Gregorian month and day of
// the lunar new year, then one code digit per lunar month 1..12
// (0 = 29 days, 1 = 30 days, 4/5 = 29 days and a leap month of 29/30 days
// follows, 8/9 = 30 days and a leap month of 29/30 days follows).
struct LunarYearRow {
  DateValue newYear = 0;
  int monthCode[13] = {};  // [1..12]
};

// ParseLunarYearRow: the new-year date and month codes of one row text.
LunarYearRow ParseLunarYearRow(std::string_view row);

struct TableLunarResult {
  LunarDate date;
  int monthLength = 0;  // 29 or 30
};

// TableLunarDate: the lunar date of a Gregorian day in 1881-01-30..2060-12-31,
// and the length of the lunar month holding it.
TableLunarResult TableLunarDate(DateValue day);

// TableLunarDateOfDayNumber: the same for a calendar day number (days since
// 1899-12-30), from the rows parsed once and kept.
TableLunarResult TableLunarDateOfDayNumber(int dayNumber);
