// AnniversaryDay: the Gregorian day on which an anniversary falls in one of
// its years, by the rules people keep:
//
// - a date in a leap month falls, in a year without that leap month, on the
//   ordinary month of the same number (闰四月初十 → 四月初十);
// - a day past the month's end falls on the month's last day: lunar day 30
//   of a 29-day month on its 廿九, Gregorian 29 February on the 28th.
//
// Given:    date   the anniversary's month and day
//           year   the lunar year (lunar dates) or Gregorian year, 100..9999
// Returns:  the day at 00:00, or nothing where it would lie outside
//           0100-01-01..9999-12-31 (the last months of lunar year 9999)
// Notes:    Lunar dates go through the lunar service (any year 100..9999).
#pragma once

#include <optional>

#include "anniversaries/anniversary.h"
#include "core/date_value.h"
#include "core/lunar_date.h"

struct AnniversaryDayResult {
  DateValue day = 0;
  LunarDate fallsOn;  // lunar dates: the lunar date of that day (after the rules)
};

std::optional<AnniversaryDayResult> AnniversaryDay(const AnniversaryDate& date, int year);
