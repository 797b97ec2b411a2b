// The lower line of a day cell in the month grid, and its colour, from the
// day's parts. DescribeDay puts both into a day's description.
#pragma once

#include <string_view>

#include "core/lunar_year_table.h"
#include "core/palette.h"

// LowerLine: the lower line from the day's parts, strongest first: a lunar
// festival, a folk day (only when one is given), the solar term of the day,
// the month's name and length on its first day, a Gregorian festival, the
// lunar day.
//
// Given:    lunar          the lunar year table's date and month length
//           term           the name of the term whose moment falls on the day, or empty
//           lunarFestival, gregorianFestival   the day's festivals, or empty
//           folkDay        the day's first folk day (除夕 ..), or empty: the
//                          grid shows folk days only on request
// Returns:  one of the texts given, or a lunar day's or month's name (views
//           of texts kept for the program's life)
std::string_view LowerLine(const TableLunarResult& lunar, std::string_view term, std::string_view lunarFestival,
                           std::string_view gregorianFestival, std::string_view folkDay = {});

// LowerLineInk: plain lunar day names (初一..三十, 4 GBK bytes beginning with
// 初 十 廿 三) are black; every other text (month starts such as 十月大,
// terms, festivals) is red. An empty text is black.
Ink LowerLineInk(std::string_view line);
