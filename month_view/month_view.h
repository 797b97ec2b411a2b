// The month grid: 7 columns (Sunday first, or Monday) by 6 rows of day cells on the
// drawing board 日期画板, its drawing and the selection of a day by click.
//
// Cells are numbered 0..41 row by row (month_view/grid_geometry.h); a
// cell's interior is what lies strictly between its grid lines. The board
// keeps what is drawn on it, so nothing here runs in answer to a paint event.
#pragma once

#include <QRect>
#include <QString>

#include "almanac/day_officer_name.h"
#include "core/date_value.h"
#include "month_view/grid_geometry.h"
#include "runtime/colour.h"

// The fill of the selected day's cell, and the fill that removes it.
constexpr int HighlightColour = ColourValue(kHighlightRgb);
constexpr int UnselectedColour = ColourValue(kWhiteRgb);

// LayoutGrid: fixes the cell size, draws the grid lines and places the
// weekday labels over the columns.
//
// Given:    appState.gridColumns, gridRows (7 and 6)
// Sets:     appState.cellWidth, cellHeight (drawing area div columns, rows)
// Notes:    Called once, at start-up. The lines are silver and drawn once;
//           all later drawing stays inside the cell interiors.
void LayoutGrid();

// PlaceWeekdayLabels: each weekday label at the board's left edge + its
// column * cellWidth, keeping its top and size: Sunday in column 0, or in
// column 6 while 每周从星期一开始 is ticked.
void PlaceWeekdayLabels();

// GridFirstColumn: the column of the 1st of (year, month) in the grid's
// layout (Sunday or Monday first); its days 1..N fill the cells from it on.
int GridFirstColumn(int year, int month);

// ShownGridGeometry: the grid as LayoutGrid laid it out (appState's
// gridColumns, gridRows, cellWidth and cellHeight).
GridGeometry ShownGridGeometry();

// ClearGridCells: erases the interior of all 42 cells to the board's
// background, leaving the grid lines. Runs before every full drawing.
void ClearGridCells();

// DrawMonthGrid: draws every day of the Gregorian month (year, month), the
// cell of `day` with the selection fill.
//
// Given:    year, month, day   the month shown and the day selected
// Sets:     viewYear, viewMonth, viewDay, highlightDay
// Notes:    The caller clears the cells just before. Writes no advice.
void DrawMonthGrid(int year, int month, int day);

// DrawGridCell: repaints the cell of `day` of (viewYear, month) with the
// fill colour and all its texts; while appState.adviceRequested is 1 it also
// writes that day's advice into 编辑框1.
//
// Given:    month, day, fill   fill is a colour value (HighlightColour, white)
// Notes:    A day outside the month draws nothing.
void DrawGridCell(int month, int day, int fill);

// WriteDayAdvice: the advice of the day into 编辑框1: the officer's 宜 and
// 忌, or the empty text for a day outside the years 1901..2048, which have
// no advice, so that the box never describes another day than the one
// selected. A full redraw that follows a new selection calls it; DrawMonthGrid
// itself writes no advice.
void WriteDayAdvice(DateValue day);

// FollowOfficerChangeoverInAdvice: the officers' rule of the grid has
// changed from `before` (OfficerChangeoverShown names the new one): where
// 编辑框1 holds the advice of `day` by the rule before, it is written again
// by the new one. Any other text there (the description written at start)
// is left as it is.
void FollowOfficerChangeoverInAdvice(DateValue day, OfficerChangeover before);

// MoveHighlight: moves the selection fill from highlightDay to `day` of
// (viewYear, month), repainting those two cells only, and writes the new
// day's advice.
void MoveHighlight(int month, int day);

// OnGridClick: the left button pressed on 日期画板 at (x, y) of its drawing
// area: selects the day of the clicked cell (GridCellAt) in the month of
// selectedDate.
//
// Notes:    Sets dayFromGridClick, viewYear and viewMonth always; a click on
//           the cell that carries the fill, or on no cell, changes nothing
//           else. A click on a cell without a day of the month sets viewDay
//           and clickedDay to the number it computes (below 1 or past the
//           month's end) and selects nothing.
void OnGridClick(int x, int y);

// GridCellToolTip: the tooltip of the cell under (x, y) of 日期画板's drawing
// area: the day's tooltip lines (almanac/day_tooltip.h), the folk days while
// 显示民俗节日 is ticked and the holiday line while 显示节假日安排 is, and in a
// year whose arrangement is not known, how to import it. The empty text where
// no day of the shown month lies; `area` (when given) is set to the cell with
// its lines.
QString GridCellToolTip(int x, int y, QRect* area);

// GridDayAt: the day of the shown month (viewYear, viewMonth) whose cell
// (GridCellAt, as for a click) lies under (x, y) of 日期画板's drawing area,
// or 0 where no day lies; `area` (when given and a day lies there) is set to
// the cell with its lines.
int GridDayAt(int x, int y, QRect* area = nullptr);

// SelectDay: selects `day` of the grid's month: moves the fill, writes the
// advice and puts the day (Gregorian mode) or its lunar day (lunar mode)
// into 日编辑框, whose handler then refreshes the panel.
//
// Notes:    A day outside 1..DaysInMonth(year, month) does nothing.
void SelectDay(int year, int month, int day);
