// The lunar year table: the program's own 180 rows for the lunar years 1881
// to 2060, from which the month grid labels its days.
#pragma once

#include <string_view>

#include "core/date_value.h"
#include "core/lunar_date.h"

// FillLunarYearTable: stores the 180 rows in appState.lunarYearTable, lunar
// year 1881 first.
void FillLunarYearTable();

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
// and the length of the lunar month holding it. Reads appState.lunarYearTable.
TableLunarResult TableLunarDate(DateValue day);
