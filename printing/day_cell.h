// One day's cell on a printed page, as the window's grid draws it: the day
// number, the holiday badge (休/班 on green or grey) in the top-left corner,
// the lower line below (the lunar day, or the month's name with 大/小 on its
// first day, or a term's or festival's name), and on request the day's
// stem-branch pair and officer, the anniversary mark in the top-right corner
// (the grid's rose), the user's anniversaries' names and the officer's
// advice (宜 …, 忌 …). The year page and the month page both lay their days
// out here, at their own sizes. No Qt.
#pragma once

#include "almanac/day_description.h"
#include "printing/page_model.h"
#include "script/script_converter.h"

struct DayCellStyle {
  double numberPoints = 10;  // the largest size of the day number
  double textPoints = 6;     // the largest size of the other texts
  bool pair = false;         // add the day's stem-branch pair (1901..2048)
  bool officer = false;      // add the day's officer (1901..2048)
  bool anniversaryMark = false;  // mark a day with one of the user's anniversaries
  // The rows kept under the lower line for the anniversaries' names (0:
  // none); the same on every cell of a page, so that the rows line up. A
  // day with more names than rows writes the rest in its last row.
  int anniversaryRows = 0;
  bool advice = false;       // add the officer's advice, 宜 and 忌 (1901..2048)
  // The smallest size the names and the advice are shrunk to; below it they
  // are shortened (…) instead.
  double leastPoints = 6;
};

// DayNumberInk: the day number's colour: red on a Sunday and on a day off
// (休), black on a make-up working day (班), else the grid's (a Saturday
// blue).
Ink DayNumberInk(const DayDescription& day);

// LayOutDayCell: the day's texts, badge and mark inside `cell`, added to
// `page`.
//
// Given:    day     DescribeDay's answer (the texts come from it as they
//                   are, written in the reader's script; the anniversaries'
//                   names are kept as typed by the converter)
//           cell    the cell on the page
// Returns:  nothing; every text run lies inside the cell, none over another
// Notes:    The rows under the number share the cell's height; the rows
//           of names that would come out smaller than leastPoints are left
//           out (the mark still shows the day).
void LayOutDayCell(Page& page, const DayDescription& day, const PageRect& cell, const DayCellStyle& style,
                   const ScriptConverter& script);
