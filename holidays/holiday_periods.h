// Holiday periods: the runs of 休 days of one holiday (国庆节 10-01..10-07),
// as the reminders and the list of coming events name them. No Qt.
#pragma once

#include "core/date_value.h"
#include "holidays/holiday_table.h"

// StartsHolidayPeriod: the day is a 休 day and the day before is not a 休
// day of the same holiday.
bool StartsHolidayPeriod(const HolidayTable& table, DateValue day);

// HolidayPeriodEnd: the last day of the run of 休 days of the holiday of
// `first` that holds it; `first` itself when it is not a 休 day.
DateValue HolidayPeriodEnd(const HolidayTable& table, DateValue first);
