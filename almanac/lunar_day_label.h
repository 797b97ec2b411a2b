// The lower line of a Gregorian day by its year, month and day: the label
// that the grid writes under a day's number.
#pragma once

#include <string>

// LunarDayLabel: the lower line of a Gregorian day (DescribeLunarDay's
// lowerLine); empty outside the lunar year table's 1881-01-30..2060-12-31.
//
// Given:    year, month, day   a Gregorian date, 0100-01-01..9999-12-31
// Returns:  a lunar festival, the term of the day, the month's start (七月大),
//           a Gregorian festival or the lunar day (初一), strongest first
std::string LunarDayLabel(int year, int month, int day);
