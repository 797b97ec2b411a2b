// A month on one page: the window's grid at the size of the sheet, seven
// columns from Sunday or Monday, each day with its number, lower line and
// 休/班 badge, and on request its pair and officer, the user's
// anniversaries' names and the officer's advice (宜 …, 忌 …); a head with the month,
// the lunar years' pairs and the region; a foot with the month's solar
// terms at their moments and its moon phases. No Qt.
#pragma once

#include "printing/page_model.h"
#include "printing/paper.h"
#include "script/script_converter.h"

// LayOutMonthPage: the page of month 1..12 of Gregorian year 100..9999.
//
// Given:    options   the paper, its orientation, the week's first day, and
//                     whether to add each day's pair, officer, anniversaries
//                     and advice
//           script    the reader's script, for every text
// Returns:  the page; every text fits its box, no two text boxes overlap
//           and everything lies inside the margin
// Notes:    The days are described by DescribeDayInFull (the moon phases)
//           with the holiday calendar and the anniversaries in force; the
//           moments are Beijing time. The names and the advice are shortened
//           (…) rather than written smaller than 6 points.
Page LayOutMonthPage(int year, int month, const PageOptions& options, const ScriptConverter& script);
