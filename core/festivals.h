// Festival names for the grid's lower line.
#pragma once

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
