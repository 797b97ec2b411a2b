// Festival names for the grid's lower line.
#pragma once

#include <string>

#include "core/date_value.h"

// LunarFestivalName: the lunar festival of (month, day), else empty. A leap
// month is looked up with the number of the month it follows.
std::string LunarFestivalName(int lunarMonth, int lunarDay);

// SolarFestivalName: the Gregorian festival of the date, else empty.
std::string SolarFestivalName(DateValue date);
