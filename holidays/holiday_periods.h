// Holiday periods: the runs of 休 days of one holiday (国庆节 10-01..10-07),
// as the reminders, the list of coming events, `qorvel-cal holidays` and the
// iCalendar file name them. A period is a run of consecutive 休 days with
// one holiday's name; a day outside 0100..9999 is never in one. No Qt.
#pragma once

#include "core/date_value.h"
#include "holidays/holiday_calendar.h"

// StartsHolidayPeriod: the day is a 休 day and the day before is not a 休
// day of the same holiday.
bool StartsHolidayPeriod(const HolidayCalendar& table, DateValue day);

// HolidayPeriodStart: the first day of the run of 休 days of the holiday of
// `day` that holds it (元旦 2023 begins on 2022-12-31); `day` itself when it
// is not a 休 day.
DateValue HolidayPeriodStart(const HolidayCalendar& table, DateValue day);

// HolidayPeriodEnd: the last day of the run of 休 days of the holiday of
// `first` that holds it; `first` itself when it is not a 休 day.
DateValue HolidayPeriodEnd(const HolidayCalendar& table, DateValue first);
