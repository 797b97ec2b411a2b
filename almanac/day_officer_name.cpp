#include "almanac/day_officer_name.h"

#include <array>
#include <chrono>
#include <span>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"
#include "core/solar_term_numbers.h"
#include "lunar_service/day_cycle.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/year_events_cache.h"

namespace {

// The day of the month on which the officers' count changes over (T in the
// notes below), from the month pair of the 1st and the opening term.
int ChangeoverDay(int year, int month) {
  // Branches as places 0 子 .. 11 亥: the branch of the month pair on the
  // 1st, and the one after it, which the new solar month takes.
  const int first = DayNumberOfDate(year, month, 1);
  const int next = CycleIndex(MonthPairPlaceOfDay(first) + 1, 12);

  // The day of the month of the opening term's moment (the 1st without one).
  int termDay = 1;
  if (year >= kFirstYear && year <= kLastYear) {
    const int termDayNumber = EventsOfYear(year).termDay[MonthOpeningTerm(month) - 1];
    termDay = static_cast<int>(static_cast<unsigned>(
        std::chrono::year_month_day{SysDaysOfDayNumber(termDayNumber)}.day()));
  }
  const int termDayBranch = CycleIndex(DayNumberOfDate(year, month, termDay) - kJiaziDay, 12);
  return termDay + CycleIndex(next - termDayBranch, 12);
}

// The changeover days of the months of the years that have officers, worked
// out on first use and kept (0: not yet). One thread, as the lunar service.
int KeptChangeoverDay(int year, int month) {
  if (!InAlmanacYears(year)) return ChangeoverDay(year, month);
  static std::array<signed char, (kAlmanacLastYear - kAlmanacFirstYear + 1) * 12> kept{};
  signed char& slot = kept[static_cast<std::size_t>((year - kAlmanacFirstYear) * 12 + month - 1)];
  if (slot == 0) slot = static_cast<signed char>(ChangeoverDay(year, month));
  return slot;
}

// The officer of day `day` of a month whose count changes over on day
// `changeover`.
int OfficerOfDay(int day, int changeover) {
  // Officer number k (1 = 建 .. 11 = 开, 0 = 闭), kept in 0..11 for any term day.
  const int count = day < changeover ? 26 - changeover + day : day - changeover + 1;
  const int k = (count % 12 + 12) % 12;
  return k == 0 ? 11 : k - 1;
}

}  // namespace

// DayOfficerNumber: the day officer (建除十二神) of a Gregorian date.
//
// Given:    year, month, day   a Gregorian date; callers pass years 1901..2048
// Returns:  0 建 .. 11 闭, or -1 for a day outside 1..DaysInMonth(year, month).
// Notes:    建 falls on the days whose branch is the month's branch. The count
//           changes over at T, the first day on or after the month-opening
//           term's day J whose branch is the new month's branch, not on J
//           itself: the days from J to T-1 still count from the old month,
//           so 建 falls on both T-1 and T.
int DayOfficerNumber(int year, int month, int day) {
  const int daysInMonth = DaysInMonth(year, month);
  if (day < 1 || day > daysInMonth) return -1;
  return OfficerOfDay(day, KeptChangeoverDay(year, month));
}

void DayOfficerNumbersOfMonth(int year, int month, std::span<int> officers) {
  const int changeover = KeptChangeoverDay(year, month);
  const int daysInMonth = DaysInMonth(year, month);
  for (std::size_t i = 0; i < officers.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    officers[i] = day <= daysInMonth ? OfficerOfDay(day, changeover) : -1;
  }
}

std::string DayOfficerName(int year, int month, int day) {
  return std::string(OfficerNameText(DayOfficerNumber(year, month, day)));
}
