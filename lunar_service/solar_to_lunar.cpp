// SolarToLunar: the lunar date of a Gregorian day.
//
// Given:    solar  any DateValue; its time of day is not used, a value
//                  outside 0100-01-01..9999-12-31 is clamped into it
// Returns:  1 (converted)
//           lunarYear (99..9999), lunarMonth (1..12), lunarDay (1..30), leap
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_months.h"
#include "lunar_service/lunar_service.h"

int SolarToLunar(DateValue solar, int& lunarYear, int& lunarMonth, int& lunarDay, bool& leap) {
  const int day = DayNumber(ClampDate(solar));
  const LunarMonthRef month = LunarMonthOfDay(day);
  lunarYear = month.sui->LunarYearOf(month.index);
  lunarMonth = month.sui->number[month.index];
  lunarDay = day - month.sui->start[month.index] + 1;
  leap = month.sui->leap[month.index];
  return 1;
}
