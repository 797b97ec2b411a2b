// ResolveLunarMonth: the lunar month a caller names, or the nearest valid one.
//
// Given:    lunarYear   the lunar year (valid: 99..9999; 99 holds the first
//                       days of 0100)
//           lunarMonth  1..12
//           leap        true for the leap month that follows lunarMonth
// Returns:  the month, and whether anything had to be changed: a month
//           outside 1..12 becomes 1 or 12, a leap flag on a month with no
//           leap month is dropped. A year before 99 or after 9999 gives the
//           month of 0100-01-01 or of 9999-12-31, with `beyond` set to that
//           day (the nearest valid date).
// Notes:    Months 11 and 12 of lunar year L lie in the span that ends at
//           the solstice of Gregorian year L + 1, the other months in the
//           span ending at the solstice of L.
#pragma once

#include "lunar_service/lunar_months.h"

constexpr int kFirstLunarYear = 99;
constexpr int kLastLunarYear = 9999;

struct ResolvedLunarMonth {
  LunarMonthRef month;
  bool adjusted = false;
  int beyond = 0;  // for a year outside 99..9999: the day number of the nearest valid date
};

ResolvedLunarMonth ResolveLunarMonth(int lunarYear, int lunarMonth, bool leap);
