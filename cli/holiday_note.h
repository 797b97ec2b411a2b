// The note qorvel-cal writes on standard error when a command shows days of
// a year whose holiday arrangement the holiday table does not know.
#pragma once

#include <string>

#include "script/script_converter.h"

// UnknownHolidayYearsNote: for the years first..last, the one-line note
// naming those the table in force does not know, runs of years as a range:
//   the holiday arrangements of 1881..2003, 2027..2060 are not known; ordinary weekends are assumed
// or the empty text when it knows them all. For a region whose rules hold
// for a year, what the year lacks instead:
//   the announced days of 2027 are not known (增补假日); only the days the law makes by rule are shown
// No line end; the Chinese words in `script`.
std::string UnknownHolidayYearsNote(int first, int last, const ScriptConverter& script);
