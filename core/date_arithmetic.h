// Date arithmetic on DateValue, built on <chrono>'s proleptic Gregorian
// calendar (year_month_day, sys_days). The conversions between a DateValue,
// seconds, day numbers and sys_days are in core/date_seconds.h and
// core/date_conversions.h; this file only uses them.
//
// Every operation is total: parts outside their usual range roll over into
// the next unit (month 13 is January of the next year, day 0 the last day of
// the month before, minute 60 the next hour), and a result outside
// 0100-01-01 00:00 .. 9999-12-31 23:59:59 is clamped into it.
#pragma once

#include <ctime>

#include "core/date_value.h"

// MakeDate: the DateValue of that moment.
DateValue MakeDate(int year, int month, int day, int hour, int minute, int second);

// The parts of a DateValue (values outside the valid range are clamped first).
int YearOf(DateValue d);    // 100..9999
int MonthOf(DateValue d);   // 1..12
int DayOf(DateValue d);     // 1..31
int HourOf(DateValue d);    // 0..23
int MinuteOf(DateValue d);  // 0..59
int SecondOf(DateValue d);  // 0..59
int WeekdayOf(DateValue d); // 1 = Sunday .. 7 = Saturday

// DaysInMonth: 28..31 by the Gregorian leap-year rule; 0 for a month outside 1..12.
int DaysInMonth(int year, int month);

// IsGregorianLeapYear: divisible by 4, except centuries not divisible by 400.
bool IsGregorianLeapYear(int year);

// DaysBetween: whole days from b to a (a - b), counted on calendar days, so a
// time of day never moves a date across a day boundary.
int DaysBetween(DateValue a, DateValue b);

// DayNumber: the calendar day of d as days since 1899-12-30 (negative before).
int DayNumber(DateValue d);

// FirstWeekdayOfMonth: the grid column of the month's first day (0 = Sunday
// .. 6 = Saturday).
int FirstWeekdayOfMonth(int year, int month);

// DateValueOfLocalTime: a reading of the local clock as a DateValue.
//
// Given:    local  a broken-down time as localtime_r fills it: tm_year
//                  counts from 1900, tm_mon from 0 (January), tm_mday from 1
// Returns:  that date and time to the second, clamped into the valid range.
// Notes:    tm_wday, tm_yday and tm_isdst are not read; the clock face is
//           taken as it reads. A leap second (tm_sec 60) rolls over into the
//           next minute, as every part outside its range does in MakeDate.
DateValue DateValueOfLocalTime(const std::tm& local);

// CurrentDateTime: the local date and time now, to the second. It reads the
// real clock: only the entry points call it, and pass the moment down.
DateValue CurrentDateTime();
