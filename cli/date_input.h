// Reading the dates, times and years that qorvel-cal is given on its command
// line. Every reader is strict (digits and separators only, every part in its
// range) and throws CliError with a message that names the problem; nothing
// here ever produces an invalid date.
#pragma once

#include <string_view>

#include "core/date_value.h"

struct GregorianDay {
  int year = 0, month = 0, day = 0;
};

struct ClockTime {
  int hour = 0, minute = 0;
};

struct LunarDayInput {
  int year = 0, month = 0, day = 0;
  bool leap = false;
};

// ParseYear: a year in decimal digits inside first..last.
// Returns:  the year; throws CliError when it is not a number or out of range.
int ParseYear(std::string_view text, int first, int last);

// ParseNumber: a whole number in decimal digits inside first..last; the
// CliError names it as `what` (e.g. "--remind DAYS").
int ParseNumber(std::string_view text, int first, int last, std::string_view what);

// ParseMonth: a month 1..12.
int ParseMonth(std::string_view text);

// ParseGregorianDay: YYYY-MM-DD (also YYYY/MM/DD; month and day may have one
// digit), a real day of the proleptic Gregorian calendar in 0100..9999.
GregorianDay ParseGregorianDay(std::string_view text);

// ParseClockTime: HH:MM, hour 0..23 and minute 0..59.
ClockTime ParseClockTime(std::string_view text);

// ParseLunarDayInput: YYYY-MM-DD read as lunar year, month 1..12 and day
// 1..30, with the leap flag given. Whether that lunar day exists is checked
// by LunarDayToSolar.
LunarDayInput ParseLunarDayInput(std::string_view text, bool leap);

// LunarDayToSolar: the Gregorian day (00:00) of a lunar day, through the
// lunar service. Throws CliError when the month has no such day, the year no
// such leap month, or the day lies outside 0100-01-01..9999-12-31.
DateValue LunarDayToSolar(const LunarDayInput& lunar);
