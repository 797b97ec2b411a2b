// LunarToSolar, SolarToLunar and LunarMonthDays: between Gregorian days and
// lunar dates, on the lunar months of lunar_months.h.
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/resolve_lunar_month.h"

int LunarToSolar(int lunarYear, int lunarMonth, int lunarDay, bool leap, DateValue& solar) {
  const ResolvedLunarMonth resolved = ResolveLunarMonth(lunarYear, lunarMonth, leap);
  // A nonzero beyond carries the day to answer with when the lunar date lies outside the held
  // months, and that answer always counts as adjusted.
  if (resolved.beyond != 0) {
    solar = resolved.beyond;
    return kLunarAdjusted;
  }
  bool adjusted = resolved.adjusted;
  const SuiMonths& sui = *resolved.month.sui;
  const int index = resolved.month.index;
  const int length = sui.Length(index);
  // A day past the month's end becomes its last day (day 30 of a 29-day month gives 29), and one
  // below 1 becomes day 1.
  if (lunarDay < 1 || lunarDay > length) {
    lunarDay = lunarDay < 1 ? 1 : length;
    adjusted = true;
  }
  // The month's start is a day number, so lunar day 1 is that day itself, taken as a DateValue at
  // 00:00.
  DateValue day = sui.start[index] + lunarDay - 1;
  if (day < kFirstDate || day > kLastDate) {
    day = ClampDate(day);
    adjusted = true;
  }
  solar = day;
  return adjusted ? kLunarAdjusted : kLunarConverted;
}

int SolarToLunar(DateValue solar, int& lunarYear, int& lunarMonth, int& lunarDay, bool& leap) {
  const int day = DayNumber(ClampDate(solar));
  const LunarMonthRef month = LunarMonthOfDay(day);
  lunarYear = month.sui->LunarYearOf(month.index);
  lunarMonth = month.sui->number[month.index];
  // The month's first day counts as day 1.
  lunarDay = day - month.sui->start[month.index] + 1;
  leap = month.sui->leap[month.index];
  // Every day has a lunar date, so this always reports 1.
  return 1;
}

int LunarMonthDays(int lunarYear, int lunarMonth, bool leap) {
  const ResolvedLunarMonth resolved = ResolveLunarMonth(lunarYear, lunarMonth, leap);
  // The length depends only on the resolved month, so a month moved by ResolveLunarMonth gives the
  // length of the month it was moved to.
  return resolved.month.sui->Length(resolved.month.index);
}
