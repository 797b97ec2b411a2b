// The year on one page: twelve month blocks (three across on an upright
// page, four on its side), each day with its number, lower line and 休/班
// badge, and on request the anniversary mark; a head with the year, its
// pair and zodiac and the region; a foot with the days of the 24 solar terms
// and, on request, the year's anniversaries with their days. No Qt.
#pragma once

#include "printing/page_model.h"
#include "printing/paper.h"
#include "script/script_converter.h"

// LayOutYearPage: the page of Gregorian year `year` (100..9999).
//
// Given:    options   the paper, its orientation, the week's first day and
//                     whether to show the anniversaries
//           script    the reader's script, for every text
// Returns:  the page; every text fits its box, no two text boxes overlap
//           and everything lies inside the margin
// Notes:    The days are described by DescribeDay with the holiday
//           calendar and the anniversaries in force; the foot lists as many
//           anniversaries as the terms take rows (three upright, two on its
//           side), the last place then saying how many more there are.
//           Outside the lunar year table's 1881-01-30..2060-12-31 the days
//           have their numbers alone.
Page LayOutYearPage(int year, const PageOptions& options, const ScriptConverter& script);
