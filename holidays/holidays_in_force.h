// The holiday calendar in force: the one every description of a day reads.
//
// It is the mainland's compiled table (compiled_holidays.h) until a program
// installs the calendar it loaded at start for the region it shows
// (holiday_files.h): the window and qorvel-cal each do that once, before
// they describe any day, and the window again when its region changes. One
// thread runs each program, so there is no lock.
#pragma once

#include "holidays/holiday_calendar.h"

const HolidayCalendar& HolidaysInForce();

// PutHolidaysInForce: makes `calendar` the calendar in force.
void PutHolidaysInForce(HolidayCalendar calendar);
