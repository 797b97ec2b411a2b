// The note qorvel-cal writes on standard error when a command shows days of
// a year whose holiday arrangement the calendar in force does not know.
#pragma once

#include <string>

// UnknownHolidayYearsNote: for the years first..last, the one-line note
// naming those the calendar in force does not know, runs of years as a
// range:
//   the holiday arrangements of 1881..2003, 2027..2060 are not known; ordinary weekends are assumed
// and, for a region whose law's rules give the days of years whose yearly
// announcements are not known:
//   the days announced each year for 2027..2060 are not known; only the days the law fixes are shown
// (both joined by "; " when both apply), or the empty text when it knows
// them all. No line end.
std::string UnknownHolidayYearsNote(int first, int last);
