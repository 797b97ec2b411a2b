// DayOfficerName: the day officer (建除十二神) of a Gregorian date.
#pragma once

#include <string>

// DayOfficerName: the officer of a Gregorian date from the lunar service's
// month pairs, day pairs and term moments; empty for a day outside the month.
std::string DayOfficerName(int year, int month, int day);
