// The 神煞 of a civil day: the rows of shensha_table.h that name it. No Qt.
#pragma once

#include <cstdint>

#include "almanac/shensha_table.h"

// ShenShaDay: what the rules read of a civil day.
struct ShenShaDay {
  int dayNumber = 0;      // days since 1899-12-30
  int month = 0;          // the solar month, 0 寅月 .. 11 丑月 (from the civil day of its 节)
  int pair = 0;           // the day's pair, 0 甲子 .. 59 癸亥
  int daysAfterJie = 0;   // days since the civil day of the month's 节, 0 on it
  int daysToNextJie = 0;  // days to the civil day of the next 节, 1 on the day before it
  int daysAfterPreviousJie = 0;  // days since the civil day of the month before's 节
  int termToday = 0;      // the term (1 立春 .. 24 大寒) whose civil day this is, else 0
  int termTomorrow = 0;   // the same of the next day
  int latestTerm = 0;     // the latest term whose civil day is on or before this one
  int solarYear = 0;                 // the Gregorian year of the 立春 that opened the solar year
  int yearStem = 0, yearBranch = 0;  // the solar year's pair
  int lunarMonth = 0, lunarDay = 0;  // the lunar date (SolarToLunar); leap months as their month
  bool lastLunarDay = false;         // the last day of its lunar month
  int newMoonBranch = 0;             // the branch of its lunar month's first day
  bool moonPhaseDay = false;         // a moment of 朔 上弦 望 下弦 falls on it
  bool fuSheDay = false;             // the first day of a 伏, or a 社

  int Season() const { return month / 3; }    // 0 春 .. 3 冬
  int Branch() const { return pair % 12; }    // 0 子 .. 11 亥
  int Stem() const { return pair % 10; }      // 0 甲 .. 9 癸
  int MonthBranch() const { return (month + 2) % 12; }
  // The day officer as the book's month tables count it: 建 on the days of
  // the month's branch, the count turning on the 节's civil day (almanac/
  // day_officer_name.h OfficerChangeover::kTermDay).
  int Officer() const { return (Branch() - MonthBranch() + 12) % 12; }
};

// ShenShaDayOf: the day of a day number.
//
// Given:    dayNumber  a civil day of 0100-01-01..9999-12-31 (clamped into it)
// Returns:  its ShenShaDay, from the lunar service's terms, pairs, lunar
//           dates, moon phases and 伏
// Notes:    A 社 is the 戊 day nearest the civil day of 春分 or 秋分 (卷十二
//           f.10b 二分前后近戊为社); where two lie five days away, both are
//           taken. The first day of a 伏 is that of lunar_service/
//           folk_periods.h, whose rule is the book's (卷十二 f.10b).
ShenShaDay ShenShaDayOf(int dayNumber);

// ShenShaMonthPair: the rows of the month, the season, the stem, branch or
// pair, the officer and the 值神: the same for every day of one pair in one
// solar month (made once for the 720 of them).
const ShenShaSet& ShenShaMonthPair(int month, int pair);

// ShenShaDayMarks: the rows that read more of the day than its month and
// pair (气往亡, 土王用事, 四离, 四绝, 上朔, 无禄, the lunar days ..), as a bit
// per such row in the table's order; with ShenShaMonthPair they make the
// day's set (ShenShaOfKey), so a day's set is named by its month, pair and
// these bits.
std::uint64_t ShenShaDayMarks(const ShenShaDay& day);

// ShenShaOfKey: the set of a month, a pair and ShenShaDayMarks.
ShenShaSet ShenShaOfKey(int month, int pair, std::uint64_t marks);

// ShenShaOf: the set of a day: ShenShaOfKey of its month, pair and marks.
ShenShaSet ShenShaOf(const ShenShaDay& day);
