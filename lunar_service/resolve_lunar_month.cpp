#include "lunar_service/resolve_lunar_month.h"

#include "core/date_value.h"

ResolvedLunarMonth ResolveLunarMonth(int lunarYear, int lunarMonth, bool leap) {
  ResolvedLunarMonth result;
  if (lunarYear < kFirstLunarYear || lunarYear > kLastLunarYear) {
    // Every day of such a year lies outside the range: the nearest valid
    // date is the first or the last day of the range.
    result.beyond = static_cast<int>(lunarYear < kFirstLunarYear ? kFirstDate : kLastDate);
    result.month = LunarMonthOfDay(result.beyond);
    result.adjusted = true;
    return result;
  }
  if (lunarMonth < 1 || lunarMonth > 12) {
    lunarMonth = lunarMonth < 1 ? 1 : 12;
    result.adjusted = true;
  }
  const bool lateMonth = lunarMonth >= 11;
  const SuiMonths& sui = MonthsOfSui(lateMonth ? lunarYear + 1 : lunarYear);
  const int from = lateMonth ? 0 : sui.firstMonthIndex;
  const int to = lateMonth ? sui.firstMonthIndex : sui.count;
  int regular = from;
  int found = -1;
  for (int i = from; i < to; ++i) {
    if (sui.number[i] != lunarMonth) continue;
    if (!sui.leap[i]) regular = i;
    if (sui.leap[i] == leap) {
      found = i;
      break;
    }
  }
  if (found < 0) {
    found = regular;  // a leap flag on a month without a leap month
    result.adjusted = true;
  }
  result.month = {&sui, found};
  return result;
}
