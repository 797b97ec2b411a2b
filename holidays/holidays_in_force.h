// The holiday table in force: the one every description of a day reads.
//
// It is the compiled table (compiled_holidays.h) until a program installs
// the table it loaded at start (holiday_files.h): the window and qorvel-cal
// each do that once, before they describe any day. One thread runs each
// program, so there is no lock.
#pragma once

#include "holidays/holiday_table.h"

const HolidayTable& HolidaysInForce();

// PutHolidaysInForce: makes `table` the table in force.
void PutHolidaysInForce(HolidayTable table);
