// LunarMonthDays: the length of a lunar month.
//
// Given:    lunarYear, lunarMonth, leap
// Returns:  29 or 30
// Notes:    An invalid month answers for the month LunarToSolar would use.
#include "lunar_service/lunar_service.h"
#include "lunar_service/resolve_lunar_month.h"

int LunarMonthDays(int lunarYear, int lunarMonth, bool leap) {
  const ResolvedLunarMonth resolved = ResolveLunarMonth(lunarYear, lunarMonth, leap);
  return resolved.month.sui->Length(resolved.month.index);
}
