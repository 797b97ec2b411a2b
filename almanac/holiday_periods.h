// HolidaysOfYear: a year's holiday arrangement as periods and make-up
// working days, from the holiday table in force: what `qorvel-cal holidays
// list` prints and `holidays export` writes.
//
// Given:    year   a Gregorian year, kFirstYear..kLastYear
// Returns:  whether the table knows the year; each holiday period with a
//           day in the year, whole (a period is a run of consecutive 休
//           days of one holiday: 元旦 2022-12-31..2023-01-02 is a period of
//           both 2022 and 2023), in date order; each 班 day of the year;
//           each 半 day (an afternoon off, Macau's) of the year.
// Notes:    The iCalendar file (`qorvel-cal ics`) writes the same periods.
#pragma once

#include <string>
#include <vector>

struct HolidayDay {
  int year = 0, month = 0, day = 0;
};

struct HolidayPeriod {
  std::string name;
  HolidayDay first, last;
  int days = 0;
};

struct HolidayWorkday {
  std::string name;  // the holiday it is worked for
  HolidayDay day;
};

struct YearHolidays {
  bool known = false;
  std::vector<HolidayPeriod> periods;
  std::vector<HolidayWorkday> workdays;
  std::vector<HolidayWorkday> halfDays;  // a working morning, the afternoon off
};

YearHolidays HolidaysOfYear(int year);
