// Festival names for the grid's lower line.
#pragma once

#include <span>
#include <string_view>

#include "core/date_value.h"

// LunarFestivalName: the lunar festival of (month, day), else empty. A leap
// month is looked up with the number of the month it follows.
std::string_view LunarFestivalName(int lunarMonth, int lunarDay);

// SolarFestivalName: the Gregorian festival of the date, else empty.
std::string_view SolarFestivalName(DateValue date);

// SolarFestivalName: the same from the date's parts (weekday 1 = Sunday ..
// 7 = Saturday), for a caller that has them already.
std::string_view SolarFestivalName(int month, int day, int weekday);

// SolarFestivalsOfMonth: SolarFestivalName of each day of a month, from the
// weekday of its 1st; names[i] is day i + 1's (names holds the month's days).
void SolarFestivalsOfMonth(int month, int firstWeekday, std::span<std::string_view> names);
