// Weeks: the ISO 8601 week of a day, and the columns of a month laid out a
// week a row, Sunday first (the calendar's own layout) or Monday first.
#pragma once

struct IsoWeek {
  int year = 0;  // the ISO week-numbering year, which may differ from the day's at a year's ends
  int week = 0;  // 1..53

  friend bool operator==(const IsoWeek&, const IsoWeek&) = default;
};

// IsoWeekOfDate: the ISO 8601 week of a proleptic Gregorian date.
//
// Given:    year, month, day   any date of the years -32766..32766 (a day
//                              past the month's end counts on, as <chrono>
//                              has it)
// Returns:  the week-numbering year and the week: weeks start on Monday and
//           week 1 is the week holding the year's first Thursday, so
//           2020-12-31 is week 53 of 2020, 2021-01-03 too, and 2024-12-30
//           is week 1 of 2025.
IsoWeek IsoWeekOfDate(int year, int month, int day);

// WeekColumn: the column (0..6) of a weekday in a week laid out from Sunday
// or from Monday.
//
// Given:    weekday      1 = Sunday .. 7 = Saturday
//           mondayFirst  the week starts on Monday (Sunday is then column 6)
int WeekColumn(int weekday, bool mondayFirst);

// FirstColumnOfMonth: the column of a month's first day (year 100..9999,
// month 1..12) in that layout.
int FirstColumnOfMonth(int year, int month, bool mondayFirst);

// IsoWeekOfRow: the ISO week of the row `row` (0 = the row of the 1st) of a
// month laid out in that layout: the week of the row's Monday, which is the
// week of six of its seven days when the week starts on Sunday. The Monday
// may lie in the month before or after, or outside 0100..9999.
IsoWeek IsoWeekOfRow(int year, int month, int row, bool mondayFirst);
