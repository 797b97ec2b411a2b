// One day's cell on a printed page, as the window's grid draws it: the day
// number, the holiday badge (休/班 on green or grey) in the top-left corner,
// the lower line below (the lunar day, or the month's name with 大/小 on its
// first day, or a term's or festival's name), and on request the day's
// stem-branch pair and officer. The year page and the month page both lay
// their days out here, at their own sizes. No Qt.
#pragma once

#include "almanac/day_description.h"
#include "printing/page_model.h"
#include "script/script_converter.h"

struct DayCellStyle {
  double numberPoints = 10;  // the largest size of the day number
  double textPoints = 6;     // the largest size of the other texts
  bool pair = false;         // add the day's stem-branch pair (1901..2048)
  bool officer = false;      // add the day's officer (1901..2048)
};

// DayNumberInk: the day number's colour: red on a Sunday and on a day off
// (休), black on a make-up working day (班), else the grid's (a Saturday
// blue).
Ink DayNumberInk(const DayDescription& day);

// LayOutDayCell: the day's texts and badge inside `cell`, added to `page`.
//
// Given:    day     DescribeDay's answer (the texts come from it as they
//                   are, written in the reader's script)
//           cell    the cell on the page
// Returns:  nothing; every text run lies inside the cell, none over another
void LayOutDayCell(Page& page, const DayDescription& day, const PageRect& cell, const DayCellStyle& style,
                   const ScriptConverter& script);
