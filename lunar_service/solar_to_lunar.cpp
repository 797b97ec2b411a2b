// SolarToLunar: the lunar date of a Gregorian day.
//
// Given:    solar  any DateValue; its time of day is not used, a value
//                  outside 0100-01-01..9999-12-31 is clamped into it
// Returns:  lunar year (99..9999), month (1..12), day (1..30), leap flag
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_months.h"
#include "lunar_service/lunar_service.h"

LunarDate SolarToLunar(DateValue solar) {
  const int day = DayNumber(ClampDate(solar));
  const LunarMonthRef month = LunarMonthOfDay(day);
  return {month.sui->LunarYearOf(month.index), month.sui->number[month.index],
          day - month.sui->start[month.index] + 1, month.sui->leap[month.index]};
}
