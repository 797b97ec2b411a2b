#include "almanac/day_officer_name.h"

#include "core/branch_list.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/gbk_text.h"
#include "core/solar_term_numbers.h"
#include "lunar_service/lunar_service.h"

namespace {

// The branch of a day's pair at 00:00 (its last character).
std::string DayBranch(int year, int month, int day) {
  std::string pair;
  SexagenaryParts(MakeDate(year, month, day, 0, 0, 0), nullptr, nullptr, &pair, nullptr);
  return LastCharacter(pair);
}

}  // namespace

// DayOfficerName: the day officer (建除十二神) of a Gregorian date.
//
// Given:    year, month, day   a Gregorian date; callers pass years 1901..2048
// Returns:  one of 建 除 满 平 定 执 破 危 成 收 开 闭, or the empty text for a
//           day outside 1..DaysInMonth(year, month).
// Notes:    建 falls on the days whose branch is the month's branch. The count
//           changes over at T, the first day on or after the month-opening
//           term's day J whose branch is the new month's branch, not on J
//           itself: the days from J to T-1 still count from the old month,
//           so 建 falls on both T-1 and T.
std::string DayOfficerName(int year, int month, int day) {
  const int daysInMonth = DaysInMonth(year, month);
  if (day < 1 || day > daysInMonth) return {};

  std::string monthPair;
  SexagenaryParts(MakeDate(year, month, 1, 0, 0, 0), nullptr, &monthPair, nullptr, nullptr);
  const int next = BranchAfter(BranchPosition(LastCharacter(monthPair)));

  const auto termMoment = SolarTermMoment(year, MonthOpeningTerm(month));
  const int termDay = termMoment ? DayOf(*termMoment) : 1;
  const int termDayBranch = BranchPosition(DayBranch(year, month, termDay));
  const int changeover = termDay + BranchStepsForward(termDayBranch, next);

  // Officer number k (1 = 建 .. 11 = 开, 0 = 闭), kept in 0..11 for any term day.
  const int count = day < changeover ? 26 - changeover + day : day - changeover + 1;
  const int k = (count % 12 + 12) % 12;
  return OfficerName(k == 0 ? 11 : k - 1);
}
