// SolarTermName: the name of the solar term whose moment falls on a lunar day.
//
// Given:    lunarYear, lunarMonth, lunarDay, leap  a lunar date
// Returns:  立春 .. 大寒, or the empty text when no term falls on that day
//           or the lunar date is not valid (it names no day)
// Notes:    The day of a term is the civil day of its moment in Beijing time.
#include "lunar_service/lunar_service.h"
#include "lunar_service/resolve_lunar_month.h"
#include "lunar_service/term_of_day.h"

std::string SolarTermName(int lunarYear, int lunarMonth, int lunarDay, bool leap) {
  const ResolvedLunarMonth resolved = ResolveLunarMonth(lunarYear, lunarMonth, leap);
  if (resolved.adjusted) return {};
  const SuiMonths& sui = *resolved.month.sui;
  if (lunarDay < 1 || lunarDay > sui.Length(resolved.month.index)) return {};
  const int day = sui.start[resolved.month.index] + lunarDay - 1;
  return SolarTermTitle(SolarTermOfDayNumber(day));
}
