// LunarDayLabel: the lower line of a day cell in the month grid.
#pragma once

#include <string>

// The lunar day, or the month and its length on a month's first day, a solar
// term's name, or a festival: strongest first lunar festival, solar term,
// month start, Gregorian festival, lunar day. Empty outside 1881-01-30..2060-12-31.
std::string LunarDayLabel(int year, int month, int day);
