// LunarToSolar: the Gregorian day of a lunar date.
//
// Given:    lunarYear, lunarMonth (1..12), lunarDay, leap
// Returns:  kLunarConverted, or kLunarAdjusted when the date had to be
//           changed: a month outside 1..12 becomes 1 or 12, a leap flag on a
//           month without a leap month is dropped, a day outside the month
//           becomes its first or last day, and a result outside
//           0100-01-01..9999-12-31 (a lunar year outside 99..9999 included)
//           becomes the nearest end of that range.
//           solar  the day at 00:00
// Notes:    Lunar year 99 holds the first weeks of 0100 (its months 11, 12).
#include "core/date_value.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/resolve_lunar_month.h"

int LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool leap, DateValue& solar) {
  const ResolvedLunarMonth resolved = ResolveLunarMonth(lunarYear, lunarMonth, leap);
  if (resolved.beyond != 0) {
    solar = resolved.beyond;
    return kLunarAdjusted;
  }
  bool adjusted = resolved.adjusted;
  const SuiMonths& sui = *resolved.month.sui;
  const int index = resolved.month.index;
  const int length = sui.Length(index);
  if (lunarDay < 1 || lunarDay > length) {
    lunarDay = lunarDay < 1 ? 1 : length;
    adjusted = true;
  }
  DateValue day = sui.start[index] + lunarDay - 1;
  if (day < kFirstDate || day > kLastDate) {
    day = ClampDate(day);
    adjusted = true;
  }
  solar = day;
  return adjusted ? kLunarAdjusted : kLunarConverted;
}
