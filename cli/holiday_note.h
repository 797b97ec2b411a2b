// The note qorvel-cal writes on standard error when a command shows days of
// a year whose holiday arrangement the holiday table does not know.
#pragma once

#include <string>

// UnknownHolidayYearsNote: for the years first..last, the one-line note
// naming those the table in force does not know, runs of years as a range:
//   the holiday arrangements of 1881..2003, 2027..2060 are not known; ordinary weekends are assumed
// or the empty text when it knows them all. No line end.
std::string UnknownHolidayYearsNote(int first, int last);
