// What every face shows of a day's place in the public-holiday arrangement
// of the region in force (mainland China unless another is chosen): the
// grid's 休/班 mark, the tooltip, qorvel-cal's month, day, export, iCalendar
// file and its working-day commands. No Qt.
#pragma once

#include <string>

#include "core/date_value.h"
#include "core/palette.h"
#include "holidays/holiday_status.h"
#include "holidays/region.h"

struct HolidayArrangement {
  Region region = Region::CN;  // the region of the calendar in force
  bool known = false;      // every day of the year is known, announced ones included
  bool ruled = false;      // the region's rules give the year's days (never the mainland)
  HolidayStatus status = HolidayStatus::None;  // None in a year neither known nor ruled
  std::string name;        // the holiday a 休, 班 or 半 day belongs to, else empty
  bool weekend = false;    // a Saturday or Sunday
  bool workingDay = false; // 班, 半, or Monday..Friday and not 休
  Ink ink = Ink::Black;    // the mark's colour: 休 and 半 green, 班 grey
};

// DescribeHoliday: the arrangement of a Gregorian day, from the holiday table
// in force (holidays/holidays_in_force.h).
//
// Given:    day   any DateValue; its time of day is not used, and a value
//                 outside 0100-01-01..9999-12-31 is clamped into it
// Returns:  the arrangement above
// Notes:    A day not listed follows the ordinary week: Saturday and Sunday
//           off, the other days worked. In a year that is not known this is
//           all workingDay says, and a face says that the year is not known
//           rather than present it as the arrangement; in a region whose
//           rules hold, the rule-made days still show, and a face says
//           which announced days are missing.
HolidayArrangement DescribeHoliday(DateValue day);

// DescribeHoliday: the same from a date's parts, for a caller that has them
// (year 100..9999, month 1..12, day 1..31, weekday 1 = Sunday .. 7 = Saturday).
HolidayArrangement DescribeHoliday(int year, int month, int day, int weekday);

// ArrangementText: the day's arrangement in words: 假日 春节 休, 调休 春节 班,
// 半日假 除夕 半, 工作日 or 周末.
std::string ArrangementText(const HolidayArrangement& arrangement);

// HolidayLine: the day's arrangement as the grid's tooltip says it: 春节 · 休
// for a day off, 春节调休 · 班 for a make-up working day, 除夕 · 下午休 for an
// afternoon off; for a day of a year the table does not know, that it is not
// known (2030年节假日安排未知), or in a region whose rules hold, what is
// missing (MissingAnnouncementsText); empty for an ordinary day of a known
// year.
//
// Given:    arrangement   DescribeHoliday's answer for the day
//           year          the day's Gregorian year
std::string HolidayLine(const HolidayArrangement& arrangement, int year);

// MissingAnnouncementsText: what a region's year lacks when its announced
// days were not read: 2027年开斋节、哈芝节、卫塞节、屠妖节的日期未知; for the
// mainland, 2030年节假日安排未知.
std::string MissingAnnouncementsText(Region region, int year);
