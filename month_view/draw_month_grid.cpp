#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "month_view/cell_layout.h"
#include "month_view/grid_controls.h"
#include "month_view/grid_geometry.h"
#include "month_view/month_view.h"
#include "month_view/test_seam.h"
#include "runtime/app_state.h"
#include "runtime/colour.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"

namespace {

using namespace cell_layout;

// DrawHolidayBadge: the badge of a 休 or 班 day at the cell (x0, y0): a square
// of kBadgeSize pixels one pixel inside the cell's top-left corner, filled in
// the mark's colour, the mark (休 or 班) in white type. Nothing else of the
// cell is written there but the day number with 干支选框 ticked, which then
// starts kBadgeGap pixels right of it. It leaves the board's fill colour as
// it found it and the font at kTextPoints regular, where the cell's drawing
// expects them.
void DrawHolidayBadge(DrawingBoard* board, int x0, int y0, const HolidayArrangement& holiday) {
  const QColor fill = board->FillColour();
  const int left = x0 + 1, top = y0 + 1;
  board->SetFillColour(QtColour(holiday.ink));
  board->FillRect(left, top, left + kBadgeSize, top + kBadgeSize);
  board->SetFillColour(fill);

  const QString mark = InWindowScript(QString::fromUtf8(HolidayMark(holiday.status).data(),
                                                        static_cast<qsizetype>(HolidayMark(holiday.status).size())));
  // The glyph's ink (not its line box) centred in the square; bold, since
  // the light Song strokes thin out in white on a colour.
  board->SetFontSize(kTextPoints);
  board->SetFontBold(true);
  const QFontMetrics metrics(board->font());
  const QRect ink = metrics.tightBoundingRect(mark);  // relative to the baseline
  const int baseline = top + (kBadgeSize - ink.height()) / 2 - ink.top();
  board->SetTextColour(QtColour(kWhiteRgb));
  board->WriteText(left + (kBadgeSize - ink.width()) / 2 - ink.left(), baseline - metrics.ascent(), mark);
  board->SetFontBold(false);
}

// DrawAnniversaryMark: the anniversary mark of the cell (x0, y0), a right
// triangle of kAnniversaryMarkSize pixels in its top-right corner, its right
// angle at the corner, in rose. The holiday badge is in the opposite corner.
void DrawAnniversaryMark(DrawingBoard* board, int x0, int y0, int cw) {
  const QColor fill = board->FillColour();
  board->SetFillColour(QtColour(kRoseRgb));
  for (int row = 0; row < kAnniversaryMarkSize; ++row) {
    const int top = y0 + 1 + row;
    board->FillRect(x0 + cw - (kAnniversaryMarkSize - row), top, x0 + cw, top + 1);
  }
  board->SetFillColour(fill);
}

// ShowAdvice: the advice box describes the day: its advice, or nothing for a
// day outside the years that have advice (never another day's advice).
void ShowAdvice(const DayDescription& day) {
  if (gridControls.textBox) SetScriptText(gridControls.textBox, QString::fromUtf8(day.advice));
}

// DrawDayCell: the cell of day d of (viewYear, viewMonth), whose 1st lies in
// column `offset`, drawn from the day's description. With `filled` the
// interior is filled first in the board's fill colour; with `writeAdvice` the
// day's advice goes into 编辑框1. A 休 or 班 day carries its badge while the
// grid menu's 显示节假日安排 is ticked; a day with one of the user's
// anniversaries carries the anniversary mark.
//
// Notes:    Text positions are computed as reals and truncated toward zero;
//           widths are measured in the board's regular kTextPoints font.
void DrawDayCell(int offset, int d, bool filled, bool writeAdvice) {
  DrawingBoard* board = gridControls.dateBoard;
  const int cw = appState.cellWidth, ch = appState.cellHeight;
  const auto [x0, y0] = CellCornerOf(ShownGridGeometry(), offset + d - 1);
  const bool pairsTicked = IsTicked(gridControls.sexagenaryBox);
  const bool officersTicked = IsTicked(gridControls.monthBuildingBox);

  if (filled) board->FillRect(x0 + 1, y0 + 1, x0 + cw, y0 + ch);
  const DayDescription day = DescribeDay(MakeDate(appState.viewYear, appState.viewMonth, d, 0, 0, 0));
  const bool badge = day.holiday.status != HolidayStatus::None && IsTicked(gridControls.holidaysItem);
  if (badge) DrawHolidayBadge(board, x0, y0, day.holiday);
  if (!day.anniversaries.empty()) DrawAnniversaryMark(board, x0, y0, cw);

  // The day number: width measured before the font turns bold and larger.
  const QString number = QString::number(d);
  const double w = board->TextWidth(number);
  double x;
  if (!pairsTicked)
    x = x0 + (cw - w) / 2;
  else
    x = d >= 10 ? x0 + kNumberLeftBesidePair : x0 + w / 2 + kNumberLeftBesidePair;
  if (badge && pairsTicked) x = std::max(x, static_cast<double>(x0 + 1 + kBadgeSize + kBadgeGap));
  board->SetTextColour(QtColour(day.numberInk));
  board->SetFontSize(kNumberPoints);
  board->SetFontBold(true);
  board->WriteText(static_cast<int>(std::trunc(x)), y0 + kNumberTop, number);
  board->SetFontSize(kTextPoints);
  board->SetFontBold(false);

  // Pairs and officers exist only for the years the description gives them.
  if (day.inAlmanacYears) {
    if (pairsTicked) {
      board->SetTextColour(QtColour(Ink::Navy));
      board->WriteText(x0 + kPairLeft, y0 + kPairTop, InWindowScript(QString::fromUtf8(day.dayPair)));
    }
    if (officersTicked) {
      board->SetTextColour(QtColour(day.auspicious ? Ink::Orange : Ink::Black));
      board->WriteText(x0 + kOfficerLeft, y0 + kLowerLineTop, InWindowScript(QString::fromUtf8(day.officer)));
    }
  }
  if (writeAdvice) ShowAdvice(day);

  const bool folkDays = IsTicked(gridControls.folkDaysItem);
  const std::string_view lowerLine = folkDays ? day.lowerLineWithFolkDays : day.lowerLine;
  if (lowerLine.empty()) return;
  const QString text = InWindowScript(QString::fromUtf8(lowerLine));
  const double lx = officersTicked ? x0 + kLowerLineLeftBesideOfficer : x0 + (cw - board->TextWidth(text)) / 2.0;
  board->SetTextColour(QtColour(folkDays ? day.lowerLineWithFolkDaysInk : day.lowerLineInk));
  board->WriteText(static_cast<int>(std::trunc(lx)), y0 + kLowerLineTop, text);
}

bool GridReady() {
  return gridControls.dateBoard && appState.gridColumns > 0 && appState.cellWidth > 0 &&
         appState.cellHeight > 0;
}

}  // namespace

// DrawMonthGrid: offset = GridFirstColumn(year, month); days 1..N in
// cells offset .. offset + N - 1. Records the month drawn as viewYear and
// viewMonth.
void DrawMonthGrid(int year, int month, int day) {
  ++testSeamCounts.drawMonthGrid;
  appState.viewDay = day;
  appState.highlightDay = day;
  if (!GridReady()) return;
  appState.viewYear = year;
  appState.viewMonth = month;
  const int offset = GridFirstColumn(year, month);
  const int n = DaysInMonth(year, month);
  gridControls.dateBoard->SetFillColour(ColourFromValue(HighlightColour));
  for (int d = 1; d <= n; ++d) DrawDayCell(offset, d, d == day, false);
}

void DrawGridCell(int month, int day, int fill) {
  ++testSeamCounts.drawGridCell;
  if (!GridReady()) return;
  appState.viewMonth = month;
  const int offset = GridFirstColumn(appState.viewYear, month);
  if (day < 1 || day > DaysInMonth(appState.viewYear, month)) return;
  gridControls.dateBoard->SetFillColour(ColourFromValue(fill));
  DrawDayCell(offset, day, true, appState.adviceRequested == 1);
}

void WriteDayAdvice(DateValue day) { ShowAdvice(DescribeDay(day)); }
