// SolarTermName and SolarTermMoment.
#include "lunar_service/cycle_texts.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/resolve_lunar_month.h"
#include "lunar_service/year_events_cache.h"

std::string SolarTermName(int lunarYear, int lunarMonth, int lunarDay, bool leap) {
  // An invalid lunar date names no day, so no term.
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

std::optional<DateValue> SolarTermMoment(int year, int term) {
  if (term < 1 || term > kTermCount) return std::nullopt;
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  return DateValueOfSeconds(EventsOfYear(year).term[term - 1]);
}
