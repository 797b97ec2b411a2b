// SolarTermName: the name of the solar term whose moment falls on a lunar day.
//
// Given:    lunarYear, lunarMonth, lunarDay, leap  a lunar date
// Returns:  立春 .. 大寒, or the empty text when no term falls on that day
//           or the lunar date is not valid (it names no day)
// Notes:    The day of a term is the civil day of its moment in Beijing time.
#include "lunar_service/cycle_texts.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/resolve_lunar_month.h"
#include "lunar_service/year_events_cache.h"

std::string SolarTermName(int lunarYear, int lunarMonth, int lunarDay, bool leap) {
  const ResolvedLunarMonth resolved = ResolveLunarMonth(lunarYear, lunarMonth, leap);
  if (resolved.adjusted) return {};
  const SuiMonths& sui = *resolved.month.sui;
  if (lunarDay < 1 || lunarDay > sui.Length(resolved.month.index)) return {};
  const int day = sui.start[resolved.month.index] + lunarDay - 1;

  const int year = CivilYearOfDay(day);
  const YearEvents& events = EventsOfYear(year);
  for (int k = 0; k < kTermCount; ++k)
    if (events.termDay[k] == day) return std::string(kTermNames[k]);
  // Near 9999 the January terms of the next year may fall in December.
  const YearEvents& next = EventsOfYear(year + 1);
  for (int k = 22; k < kTermCount; ++k)
    if (next.termDay[k] == day) return std::string(kTermNames[k]);
  return {};
}
