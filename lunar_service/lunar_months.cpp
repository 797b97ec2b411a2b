#include "lunar_service/lunar_months.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "core/date_conversions.h"
#include "lunar_service/year_events_cache.h"

namespace {

constexpr int kWinterSolstice = 22;  // term 22, 冬至
constexpr int kMajorCold = 24;       // term 24, 大寒, in January

constexpr int kFirstSuiYear = kFirstEventYear + 1;
constexpr int kLastSuiYear = kLastEventYear - 1;

// Only the days of the new moons, the solstices and (in a span of 13 months)
// the principal terms are asked for: the rest of a year's events are not
// needed here.
SuiMonths ComputeSui(int year) {
  const int solsticeBefore = TermDayOfYear(year - 1, kWinterSolstice);
  const int solstice = TermDayOfYear(year, kWinterSolstice);

  // The new moon days of the three years, in order.
  int days[3 * kMaxNewMoons];
  int n = 0;
  for (const int y : {year - 1, year, year + 1}) {
    const PhaseDays& newMoons = NewMoonDaysOfYear(y);
    for (int i = 0; i < newMoons.count; ++i) days[n++] = newMoons.day[i];
  }

  // Month 11 of each end: the last month to start on or before the solstice.
  int first = 0;
  while (first + 1 < n && days[first + 1] <= solsticeBefore) ++first;
  int last = first;
  while (last + 1 < n && days[last + 1] <= solstice) ++last;

  SuiMonths sui;
  sui.year = year;
  sui.count = last - first;
  if (sui.count > kMaxSuiMonths) sui.count = kMaxSuiMonths;  // never with real events
  for (int i = 0; i <= sui.count; ++i) sui.start[i] = days[first + i];

  // The principal terms of the span after month 11 in time order, a month
  // apart: 大寒 (in January), then 雨水 .. 冬至 of `year`. They are walked
  // beside the months, so that only those up to the leap month are computed:
  // a month holds a principal term when the first one on or after its start
  // comes before the next month's.
  int leapIndex = -1;
  if (sui.count == 13) {
    constexpr int kPrincipalTerms[] = {kMajorCold, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, kWinterSolstice};
    constexpr int kPrincipalCount = 12;
    int next = 0;
    for (int i = 1; i < sui.count && leapIndex < 0; ++i) {
      while (next < kPrincipalCount && TermDayOfYear(year, kPrincipalTerms[next]) < sui.start[i])
        ++next;
      if (next == kPrincipalCount || TermDayOfYear(year, kPrincipalTerms[next]) >= sui.start[i + 1])
        leapIndex = i;
    }
  }

  int number = 11;
  sui.number[0] = 11;
  for (int i = 1; i < sui.count; ++i) {
    if (i == leapIndex) {
      sui.leap[i] = true;
    } else {
      number = number % 12 + 1;
    }
    sui.number[i] = number;
    if (number == 1 && !sui.leap[i] && sui.firstMonthIndex == 0) sui.firstMonthIndex = i;
  }
  return sui;
}

}  // namespace

const SuiMonths& MonthsOfSui(int year) {
  static std::vector<std::unique_ptr<SuiMonths>> cache(kLastSuiYear - kFirstSuiYear + 1);
  if (year < kFirstSuiYear) year = kFirstSuiYear;
  if (year > kLastSuiYear) year = kLastSuiYear;
  std::unique_ptr<SuiMonths>& slot = cache[year - kFirstSuiYear];
  if (!slot) slot = std::make_unique<SuiMonths>(ComputeSui(year));
  return *slot;
}

LunarMonthRef LunarMonthOfDay(int dayNumber) {
  // The span of a day's Gregorian year ends with the month 11 of November or
  // December; a later day belongs to the next span.
  int year = YearOfDayNumber(dayNumber);
  const SuiMonths* sui = &MonthsOfSui(year);
  if (dayNumber >= sui->start[sui->count] && year < kLastSuiYear) sui = &MonthsOfSui(++year);
  if (dayNumber < sui->start[0] && year > kFirstSuiYear) sui = &MonthsOfSui(--year);
  int index = 0;
  while (index + 1 < sui->count && dayNumber >= sui->start[index + 1]) ++index;
  return {sui, index};
}

int LunarYearOfDay(int dayNumber) {
  const LunarMonthRef month = LunarMonthOfDay(dayNumber);
  return month.sui->LunarYearOf(month.index);
}
