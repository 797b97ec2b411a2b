// DayOfficerName: the day officer (建除十二神) of a Gregorian date.
#pragma once

#include <span>
#include <string>

// DayOfficerName: the officer of a Gregorian date from the lunar service's
// month pairs, day pairs and term moments; empty for a day outside the month.
std::string DayOfficerName(int year, int month, int day);

// DayOfficerNumber: the same officer as its number, 0 建 .. 11 闭 in the
// daily order of core/day_officers.h (OfficerNameText names it); -1 for a
// day outside the month.
int DayOfficerNumber(int year, int month, int day);

// DayOfficerNumbersOfMonth: DayOfficerNumber of days 1, 2 .. of a month,
// one for each element of `officers`, with the month's changeover worked
// out once.
void DayOfficerNumbersOfMonth(int year, int month, std::span<int> officers);
