// Conversions between the ways Qorvel holds a day or a moment: a day number,
// std::chrono::sys_days, a DateValue at 00:00, a count of Beijing-time
// seconds, and the UTC moment such a count names. Every other file converts
// through these; none repeats the epoch or the offset.
//
// A day number counts civil days from 1899-12-30, day 0 of a DateValue
// (negative before it), so the DateValue of 00:00 of day n is n itself.
// Beijing seconds (DateSeconds, core/date_seconds.h, which also converts a
// DateValue with its time of day) count from 00:00 of day 0, Beijing time.
// Day numbers and seconds may lie outside 0100..9999: the lunar service
// computes the years 97..10002 so that every date of the range has its
// neighbours. Nothing here clamps.
#pragma once

#include <chrono>

#include "core/date_seconds.h"
#include "core/date_value.h"

// kOleEpoch: day 0, 1899-12-30, in days since 1970-01-01, the epoch of
// std::chrono::sys_days. Only the conversions below use it.
constexpr int kOleEpoch = -25569;

// kBeijingOffset: Beijing time is UTC+8. The calendar's rules keep that
// offset all year in every year (no summer time), so it is a constant.
constexpr long long kBeijingOffset = 8 * 3600;  // seconds

// SysDaysOfDayNumber: a day number as a std::chrono day.
//
// Given:    dayNumber  days since 1899-12-30, of a year in -32767..32767
// Returns:  the same day as sys_days.
constexpr std::chrono::sys_days SysDaysOfDayNumber(long long dayNumber) {
  return std::chrono::sys_days{std::chrono::days{dayNumber + kOleEpoch}};
}

// DayNumberOfSysDays: a std::chrono day as a day number.
//
// Given:    day  a sys_days of a year in -32767..32767
// Returns:  its days since 1899-12-30 (negative before).
constexpr int DayNumberOfSysDays(std::chrono::sys_days day) {
  return static_cast<int>(day.time_since_epoch().count() - kOleEpoch);
}

// SysDaysOfDate: a proleptic Gregorian date as a std::chrono day.
//
// Given:    year   -32767..32767
//           month  1..12
//           day    1..31
// Returns:  that day.
// Notes:    A day past the month's end counts on into the next month
//           (31 April is 1 May), as <chrono> converts such a date.
constexpr std::chrono::sys_days SysDaysOfDate(int year, int month, int day) {
  return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
         std::chrono::day{static_cast<unsigned>(day)};
}

// DayNumberOfDate: the day number of a proleptic Gregorian date (given as
// for SysDaysOfDate).
constexpr int DayNumberOfDate(int year, int month, int day) {
  return DayNumberOfSysDays(SysDaysOfDate(year, month, day));
}

// YearOfDayNumber: the Gregorian year of a day number (any day of the years
// -32767..32767).
constexpr int YearOfDayNumber(int dayNumber) {
  return static_cast<int>(std::chrono::year_month_day{SysDaysOfDayNumber(dayNumber)}.year());
}

// DateValueOfSysDays: 00:00 of a std::chrono day as a DateValue.
//
// Given:    day  a sys_days of a year in -32767..32767
// Returns:  the DateValue of its start, not clamped: a day outside
//           0100-01-01..9999-12-31 gives a value outside the valid range.
constexpr DateValue DateValueOfSysDays(std::chrono::sys_days day) {
  return static_cast<DateValue>(DayNumberOfSysDays(day));
}

// DayNumberOfSeconds: the civil day holding a moment.
//
// Given:    s  Beijing-time seconds since 1899-12-30 00:00, any value whose
//              day fits an int
// Returns:  the day number; a moment before day 0 belongs to the day it
//           falls in (-1 second is 1899-12-29, day -1), not to day 0.
constexpr int DayNumberOfSeconds(DateSeconds s) { return static_cast<int>(FloorDiv(s, kSecondsPerDay)); }

// UtcOfBeijingSeconds: the UTC moment that a Beijing-time reading names.
//
// Given:    beijing  Beijing-time seconds since 1899-12-30 00:00
// Returns:  the same moment on the system clock (UTC, seconds since
//           1970-01-01 00:00 UTC), eight hours earlier by the clock face:
//           2026-01-01 00:00 in Beijing is 2025-12-31 16:00 UTC.
constexpr std::chrono::sys_seconds UtcOfBeijingSeconds(DateSeconds beijing) {
  return std::chrono::sys_seconds{std::chrono::seconds{beijing + kOleEpoch * kSecondsPerDay - kBeijingOffset}};
}
