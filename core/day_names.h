// Constellation, weekday, double-hour and year-numeral texts of the panel.
#pragma once

#include <string>
#include <string_view>

#include "core/date_value.h"

// ConstellationName: the Western constellation of the date (time ignored).
std::string ConstellationName(DateValue date);

// WeekdayName: 星期日 .. 星期六.
std::string WeekdayName(DateValue date);

// WeekdayText: the same by the weekday's number, 1 = Sunday .. 7 = Saturday
// (empty outside 1..7); the text is compiled in.
std::string_view WeekdayText(int weekday);

// DoubleHourText: the double hour of an hour text, read as a number and cut
// toward zero: 子时 for 23 and 0, 丑时 for 1 and 2 ... 亥时 for 21 and 22;
// the empty text for an hour outside 0..23.
std::string DoubleHourText(std::string_view hourText);

// YearNumerals: a year of four decimal digits in numerals: "2006" gives
// 二○○六 (○ is U+25CB). The first two digits are written only for the
// centuries 19 and 20, so "1850" gives 五○; non-digits are left out.
std::string YearNumerals(std::string_view digits);
