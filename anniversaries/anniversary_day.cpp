#include "anniversaries/anniversary_day.h"

#include <algorithm>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

std::optional<AnniversaryDayResult> AnniversaryDay(const AnniversaryDate& date, int year) {
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  AnniversaryDayResult result;
  if (date.calendar == AnniversaryCalendar::Gregorian) {
    result.day = MakeDate(year, date.month, std::min(date.day, DaysInMonth(year, date.month)), 0, 0, 0);
    return result;
  }
  // The service applies both rules itself: a leap flag on a month without a
  // leap month is dropped, a day past the month's end becomes its last day.
  // It also clamps a date past 9999-12-31, which the check below refuses.
  DateValue solar = 0;
  if (LunarToSolar(year, date.month, date.day, date.leap, solar) == kLunarConverted) {
    result.day = solar;
    result.fallsOn = {year, date.month, date.day, date.leap};
    return result;
  }
  const LunarDate got = SolarToLunar(solar);
  const int length = LunarMonthDays(year, date.month, date.leap);
  if (got.year != year || got.month != date.month || (got.leap && !date.leap) || got.day != std::min(date.day, length)) return std::nullopt;
  result.day = solar;
  result.fallsOn = got;
  return result;
}
