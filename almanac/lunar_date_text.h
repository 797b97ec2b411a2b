// A lunar date in words, as a calendar names a day: the grid's tooltip
// writes it after 农历. No Qt.
#pragma once

#include <string>

#include "core/lunar_date.h"

// LunarDateText: the leap mark 闰 in a leap month, the month's name and 月,
// the day's name: 正月初一, 闰七月十五, 冬月廿十, 腊月三十.
//
// Given:    date   a lunar date, month 1..12, day 1..30
// Returns:  the text, without the year
std::string LunarDateText(const LunarDate& date);
