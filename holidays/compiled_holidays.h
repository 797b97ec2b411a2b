// BuildCompiledHolidayTable: the holiday table compiled into Qorvel, every
// listed day of mainland China's arrangements 2004-2026 from
// holidays/data/cn-holidays.tsv (turned into code when the build is
// configured; nothing is read at run time).
//
// Returns:  a new table holding those days; the years 2004..2026 known
// Notes:    Builds the table on each call; the program keeps the table in
//           force (holidays_in_force.h) instead of calling this again.
#pragma once

#include "holidays/holiday_table.h"

HolidayTable BuildCompiledHolidayTable();
