#include "almanac/day_officer_name.h"

#include <span>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/day_officers.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_cycle.h"
#include "lunar_service/solar_month.h"

namespace {

// Branches as places 0 子 .. 11 亥; day branches advance one a day.
int DayBranch(int dayNumber) { return CycleIndex(dayNumber - kJiaziDay, 12); }

// The branch the officers count from on the days of one solar month: the
// month's own, except, with the count turning at T, on the days before T,
// which still count from the month before's.
struct OfficerCount {
  int branch = 0;      // the month's branch
  int changeover = 0;  // the first day that counts from it
};

OfficerCount CountOf(const SolarMonth& month, OfficerChangeover changeover) {
  if (changeover == OfficerChangeover::kTermDay) return {month.branch, month.firstDay};
  // T: the first day on or after the 节's day whose branch is the month's.
  return {month.branch, month.firstDay + CycleIndex(month.branch - DayBranch(month.firstDay), 12)};
}

// Officer 0 建 .. 11 闭 of a day of the month counted by `count`: 建 on the
// days whose branch is the branch counted from, the next officer a day on.
int OfficerOfDay(int dayNumber, const OfficerCount& count) {
  const int from = dayNumber < count.changeover ? count.branch - 1 : count.branch;
  return CycleIndex(DayBranch(dayNumber) - from, 12);
}

}  // namespace

// DayOfficerNumber: the day officer (建除十二神) of a Gregorian date.
//
// Given:    year, month, day   a Gregorian date of 0100-01-01..9999-12-31;
//                              callers show officers for 1901..2048
//           changeover         the day the count turns to a new solar month
// Returns:  0 建 .. 11 闭, or -1 for a day outside 1..DaysInMonth(year, month)
// Notes:    建 falls on the days whose branch is the solar month's branch
//           (寅 from 立春's day, 卯 from 惊蛰's ..); see OfficerChangeover for
//           the days from a 节's day to T.
int DayOfficerNumber(int year, int month, int day, OfficerChangeover changeover) {
  if (day < 1 || day > DaysInMonth(year, month)) return -1;  // 0 days in a month outside 1..12
  const int dayNumber = DayNumberOfDate(year, month, day);
  return OfficerOfDay(dayNumber, CountOf(SolarMonthOfDay(dayNumber), changeover));
}

void DayOfficerNumbersOfMonth(int year, int month, std::span<int> officers, OfficerChangeover changeover) {
  const int daysInMonth = DaysInMonth(year, month);
  const int first = DayNumberOfDate(year, month, 1);
  SolarMonth solarMonth;
  OfficerCount count;
  for (std::size_t i = 0; i < officers.size(); ++i) {
    const int day = static_cast<int>(i) + 1;
    if (day > daysInMonth) {
      officers[i] = -1;
      continue;
    }
    // A Gregorian month meets two solar months, or three near the ends of
    // the range: the next is looked up on its first day.
    const int dayNumber = first + day - 1;
    if (i == 0 || dayNumber >= solarMonth.nextFirstDay) {
      solarMonth = SolarMonthOfDay(dayNumber);
      count = CountOf(solarMonth, changeover);
    }
    officers[i] = OfficerOfDay(dayNumber, count);
  }
}

std::string DayOfficerName(int year, int month, int day, OfficerChangeover changeover) {
  return std::string(OfficerNameText(DayOfficerNumber(year, month, day, changeover)));
}
