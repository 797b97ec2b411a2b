// DayOfficerName: the day officer (建除十二神) of a Gregorian date.
#pragma once

#include <span>
#include <string>

// OfficerChangeover: the day on which the officers' count turns from one
// solar month to the next. 建 falls on the days whose branch is the month's
// branch; the month turns on the civil day of its 节 (lunar_service/
// solar_month.h), and the rules differ only on that day and the days after
// it up to T, the first day carrying the new month's branch.
enum class OfficerChangeover {
  // The count turns at T: the days from the 节's day to T-1 still count from
  // the old month, so 建 falls on both T-1 and T. The grid's default.
  kFirstBranchDay,
  // The count turns on the 节's own day, as printed almanacs give it: that
  // day repeats the officer of the day before (2024-02-03 and 立春 02-04
  // are both 成).
  kTermDay,
};

// DayOfficerName: the officer of a Gregorian date from the lunar service's
// term days and day pairs; empty for a day outside the month.
std::string DayOfficerName(int year, int month, int day,
                           OfficerChangeover changeover = OfficerChangeover::kFirstBranchDay);

// DayOfficerNumber: the same officer as its number, 0 建 .. 11 闭 in the
// daily order of core/day_officers.h (OfficerNameText names it); -1 for a
// day outside the month.
int DayOfficerNumber(int year, int month, int day,
                     OfficerChangeover changeover = OfficerChangeover::kFirstBranchDay);

// DayOfficerNumbersOfMonth: DayOfficerNumber of days 1, 2 .. of a month,
// one for each element of `officers`, stepping from day to day with the
// solar months looked up once each.
void DayOfficerNumbersOfMonth(int year, int month, std::span<int> officers,
                              OfficerChangeover changeover = OfficerChangeover::kFirstBranchDay);
