// BuildCompiledHolidayTable: the holiday table compiled into Qorvel for a
// region (turned into code from holidays/data/ when the build is
// configured; nothing is read at run time):
// - CN: every listed day of mainland China's arrangements 2004-2026
//   (cn-holidays.tsv); a year is known when a line covers it;
// - HK, MO, TW, SG, MY: the days each region announced in the years a
//   published source was read (CODE-announced.tsv); a year is known only
//   when its announcements were read whole (the file's line "years read").
//
// Returns:  a new table holding those days
// Notes:    Builds the table on each call; the program keeps the calendar in
//           force (holidays_in_force.h) instead of calling this again.
#pragma once

#include "holidays/holiday_table.h"
#include "holidays/region.h"

HolidayTable BuildCompiledHolidayTable(Region region = Region::CN);
