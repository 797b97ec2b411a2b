// The solar month (节月) of a civil day as almanacs turn it, and the latest
// term on or before a day. No Qt.
#pragma once

// TermOnDay: a solar term (1 立春 .. 22 冬至, 23 小寒 and 24 大寒 of January)
// and its civil day (days since 1899-12-30, Beijing time).
struct TermOnDay {
  int term = 0;
  int day = 0;
};

// LatestTermOnOrBefore: the latest term whose civil day is on or before a day.
//
// Given:    dayNumber  a civil day of 0100-01-01..9999-12-31 (clamped into it)
// Returns:  that term and its day; it may belong to the Gregorian year
//           before (early January), or near 9999 to the year after (小寒 of a
//           year can fall in the last days of December before it)
TermOnDay LatestTermOnOrBefore(int dayNumber);

// SolarMonth: one solar month: from the civil day of its 节 (the odd-numbered
// terms: 立春, 惊蛰 .. 大雪, 小寒) to the day before the next 节's.
struct SolarMonth {
  int branch = 0;        // 0 子 .. 11 亥: 立春 opens 寅, 惊蛰 卯 .. 大雪 子, 小寒 丑
  int openingTerm = 0;   // the 节 that opens it: 1, 3 .. 21, 23
  int firstDay = 0;      // the civil day of that 节
  int nextFirstDay = 0;  // the civil day of the next 节, the next month's first day
};

// SolarMonthOfDay: the solar month that holds a civil day.
//
// Given:    dayNumber  a civil day of 0100-01-01..9999-12-31 (clamped into it)
// Returns:  the month above
// Notes:    The month turns on the whole civil day of its 节, whatever the
//           term's moment on that day: the day officers (建除), the day's
//           spirit (值神) and the almanac page all read the month this way.
//           The month pair of SexagenaryParts is that of a moment and turns
//           at the term's moment itself, so on a 节's day before the moment
//           the month pair still names the old month.
SolarMonth SolarMonthOfDay(int dayNumber);

// SolarMonthBranch: the branch of SolarMonthOfDay, 0 子 .. 11 亥.
int SolarMonthBranch(int dayNumber);
