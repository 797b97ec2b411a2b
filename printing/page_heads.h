// The texts and rows both printed pages share: the year's pair and zodiac,
// the region whose days off are marked, and the row of weekday names. No Qt.
#pragma once

#include <string>

#include "almanac/day_description.h"
#include "printing/page_model.h"
#include "printing/paper.h"
#include "script/script_converter.h"

// YearPairText: the pair and zodiac of the lunar year that starts in a
// Gregorian year (丙午年 马), as the day descriptions give them on a day
// after its new year; empty outside the almanac's years 1901..2048.
std::string YearPairText(int year, const ScriptConverter& script);

// PairOfDayText: the same for the lunar year a day belongs to.
std::string PairOfDayText(const DayDescription& day, const ScriptConverter& script);

// RegionLine: the region whose days off the page marks: 节假日 内地.
std::string RegionLine(const DayDescription& anyDay, const ScriptConverter& script);

// AddWeekdayRow: the weekdays' one-character names (日 一 .. 六) across
// seven columns of `row`, Sunday or Monday first, Sunday in red.
void AddWeekdayRow(Page& page, const PageRect& row, bool mondayFirst, double points, const ScriptConverter& script);

// BlankPage: an empty page of the options' paper, turned as they say, with
// the margin every page keeps, in the face of the script's glyph forms.
Page BlankPage(const PageOptions& options, const ScriptConverter& script);

// PageArea: the page's rectangle inside its margin.
PageRect PageArea(const Page& page);
