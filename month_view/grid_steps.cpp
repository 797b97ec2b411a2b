#include "month_view/grid_steps.h"

#include <algorithm>
#include <cstdlib>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"

namespace {

// Days are counted as day numbers: a DateValue at 00:00 equals its day
// number, also below zero (where only the fraction is counted forwards).
DateValue Day(int dayNumber) { return static_cast<DateValue>(dayNumber); }

DateValue Held(int dayNumber, bool lunar) {
  const int first = DayNumber(FirstSelectableDay(lunar));
  const int last = DayNumber(kLastDate);
  return Day(std::clamp(dayNumber, first, last));
}

// Gregorian months: the month index y * 12 + (m - 1) moves; a result outside
// the years 100..9999 stops on the first or last day.
DateValue GregorianMonths(DateValue from, int months) {
  const long index = YearOf(from) * 12L + (MonthOf(from) - 1) + months;
  if (index < kFirstYear * 12L) return kFirstDate;
  if (index > kLastYear * 12L + 11) return kLastDate;
  const int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
  return MakeDate(year, month, std::min(DayOf(from), DaysInMonth(year, month)), 0, 0, 0);
}

// One lunar month forward or back: from the month's first day (the day
// number minus the lunar day), its length forward, or one day back to the
// last day of the month before, whose lunar day is that month's length.
int LunarMonth(int dayNumber, int direction) {
  const LunarDate here = SolarToLunar(Day(dayNumber));
  const int first = dayNumber - (here.day - 1);
  if (direction > 0) {
    const int next = first + LunarMonthDays(here.year, here.month, here.leap);
    if (next > DayNumber(kLastDate)) return DayNumber(kLastDate);
    const LunarDate there = SolarToLunar(Day(next));
    return next + std::min(here.day, LunarMonthDays(there.year, there.month, there.leap)) - 1;
  }
  const int previousLast = first - 1;
  if (previousLast < DayNumber(kFirstDate)) return DayNumber(kFirstDate);
  const int length = SolarToLunar(Day(previousLast)).day;
  return previousLast - length + std::min(here.day, length);
}

// Lunar years: the same month number (and the leap flag, which the service
// reads as the ordinary month where the year has no such leap month).
DateValue LunarYears(DateValue from, int years) {
  const LunarDate here = SolarToLunar(from);
  const int year = here.year + years;
  if (year < kFirstYear) return FirstSelectableDay(true);
  if (year > kLastYear) return kLastDate;
  const int day = std::min(here.day, LunarMonthDays(year, here.month, here.leap));
  DateValue solar = 0;
  LunarToSolar(year, here.month, day, here.leap, solar);
  return solar;
}

}  // namespace

DateValue FirstSelectableDay(bool lunar) {
  if (!lunar) return kFirstDate;
  static const DateValue first = [] {
    DateValue solar = 0;
    LunarToSolar(kFirstYear, 1, 1, false, solar);
    return solar;
  }();
  return first;
}

DateValue StepSelectedDay(DateValue from, GridStep step, int count, bool lunar) {
  const int day = DayNumber(from);
  switch (step) {
    case GridStep::kDay:
      return Held(day + count, lunar);
    case GridStep::kWeek:
      return Held(day + 7 * count, lunar);
    case GridStep::kMonth:
      if (!lunar) return GregorianMonths(Day(day), count);
      {
        int at = day;
        for (int i = 0; i < std::abs(count); ++i) at = LunarMonth(at, count > 0 ? 1 : -1);
        return Held(at, true);
      }
    case GridStep::kYear:
      if (!lunar) return GregorianMonths(Day(day), 12 * count);
      return Held(DayNumber(LunarYears(Day(day), count)), true);
  }
  return Day(day);
}
