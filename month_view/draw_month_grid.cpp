#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>
#include <string>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "month_view/cell_layout.h"
#include "month_view/cell_pictures.h"
#include "month_view/grid_controls.h"
#include "month_view/grid_geometry.h"
#include "month_view/month_view.h"
#include "month_view/test_seam.h"
#include "month_view/text_measures.h"
#include "runtime/app_state.h"
#include "runtime/colour.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"

namespace {

using namespace cell_layout;

// InkedBy: the pixels that writing text at (x, y) in the board's font may
// cover.
QRect InkedBy(const DrawingBoard* board, int x, int y, const QString& text) {
  return MeasuresOf(board->font(), text).inked.translated(x, y);
}

// WidthOf: DrawingBoard::TextWidth, measured once per text and font.
int WidthOf(const DrawingBoard* board, const QString& text) { return MeasuresOf(board->font(), text).width; }

// DrawHolidayBadge: the badge of a 休, 班 or 半 day at the cell (x0, y0): a
// square of kBadgeSize pixels one pixel inside the cell's top-left corner,
// filled in the mark's colour, the mark (休, 班 or 半) in white type. Nothing else of the
// cell is written there but the day number with 干支选框 ticked, which then
// starts kBadgeGap pixels right of it. It leaves the board's fill colour as
// it found it and the font at kTextPoints regular, where the cell's drawing
// expects them. What it covers is added to `inked`.
void DrawHolidayBadge(DrawingBoard* board, int x0, int y0, const QString& mark, QRgb colour, QRect* inked) {
  const QColor fill = board->FillColour();
  const int left = x0 + 1, top = y0 + 1;
  board->SetFillColour(QColor::fromRgb(colour));
  board->FillRect(left, top, left + kBadgeSize, top + kBadgeSize);
  board->SetFillColour(fill);
  *inked |= QRect(left, top, kBadgeSize, kBadgeSize);

  // The glyph's ink (not its line box) centred in the square; bold, since
  // the light Song strokes thin out in white on a colour.
  board->SetFontSize(kTextPoints);
  board->SetFontBold(true);
  const QFontMetrics metrics(board->font());
  const QRect ink = metrics.tightBoundingRect(mark);  // relative to the baseline
  const int baseline = top + (kBadgeSize - ink.height()) / 2 - ink.top();
  board->SetTextColour(QtColour(kWhiteRgb));
  const int x = left + (kBadgeSize - ink.width()) / 2 - ink.left(), y = baseline - metrics.ascent();
  *inked |= InkedBy(board, x, y, mark);
  board->WriteText(x, y, mark);
  board->SetFontBold(false);
}

// DrawAnniversaryMark: the anniversary mark of the cell (x0, y0), a right
// triangle of kAnniversaryMarkSize pixels in its top-right corner, its right
// angle at the corner, in rose. The holiday badge is in the opposite corner.
void DrawAnniversaryMark(DrawingBoard* board, int x0, int y0, int cw, QRect* inked) {
  const QColor fill = board->FillColour();
  board->SetFillColour(QtColour(kRoseRgb));
  for (int row = 0; row < kAnniversaryMarkSize; ++row) {
    const int top = y0 + 1 + row;
    board->FillRect(x0 + cw - (kAnniversaryMarkSize - row), top, x0 + cw, top + 1);
  }
  board->SetFillColour(fill);
  *inked |= QRect(x0 + cw - kAnniversaryMarkSize, y0 + 1, kAnniversaryMarkSize, kAnniversaryMarkSize);
}

// ShowAdvice: the advice box describes the day: its advice, or nothing for a
// day outside the years that have advice (never another day's advice).
void ShowAdvice(const DayDescription& day) {
  if (gridControls.textBox) SetScriptText(gridControls.textBox, QString::fromUtf8(day.advice));
}

// ContentsOf: what the cell of day `d` shows. A 休, 班 or 半 day carries its
// badge while the grid menu's 显示节假日安排 is ticked; a day with one of the
// user's anniversaries carries the anniversary mark; pairs and officers
// exist only for the years the description gives them.
CellContents ContentsOf(const DayDescription& day, int d) {
  CellContents c;
  c.day = d;
  c.numberInk = QtColour(day.numberInk).rgb();
  c.pairsShown = IsTicked(gridControls.sexagenaryBox);
  c.officerShown = IsTicked(gridControls.monthBuildingBox);
  if (day.holiday.status != HolidayStatus::None && IsTicked(gridControls.holidaysItem)) {
    const std::string_view mark = HolidayMark(day.holiday.status);
    c.badgeMark = InWindowScript(QString::fromUtf8(mark.data(), static_cast<qsizetype>(mark.size())));
    c.badgeInk = QtColour(day.holiday.ink).rgb();
  }
  c.anniversary = !day.anniversaries.empty();
  if (day.inAlmanacYears) {
    if (c.pairsShown) c.pair = InWindowScript(QString::fromUtf8(day.dayPair));
    if (c.officerShown) {
      c.officer = InWindowScript(QString::fromUtf8(day.officer));
      c.officerInk = QtColour(day.auspicious ? Ink::Orange : Ink::Black).rgb();
    }
  }
  const bool folkDays = IsTicked(gridControls.folkDaysItem);
  const std::string_view lowerLine = folkDays ? day.lowerLineWithFolkDays : day.lowerLine;
  if (!lowerLine.empty()) {
    c.lowerLine = InWindowScript(QString::fromUtf8(lowerLine));
    c.lowerLineInk = QtColour(folkDays ? day.lowerLineWithFolkDaysInk : day.lowerLineInk).rgb();
  }
  return c;
}

// FitLowerLineBesideOfficer: with the board's font at kTextPoints, makes it
// a point smaller at a time (down to kLowerLineLeastPoints) while the lower
// line would reach the officer, and moves the line's top `*top` down so that
// its baseline stays the officer's. Returns whether the font was changed; the
// caller sets it back to kTextPoints after writing.
bool FitLowerLineBesideOfficer(DrawingBoard* board, const QString& lowerLine, int* top) {
  constexpr int kRoom = kOfficerLeft - kLowerLineLeftBesideOfficer - kLowerLineGapBeforeOfficer;
  if (WidthOf(board, lowerLine) <= kRoom) return false;
  const int ascent = QFontMetrics(board->font()).ascent();
  int points = kTextPoints;
  while (points > kLowerLineLeastPoints && WidthOf(board, lowerLine) > kRoom) board->SetFontSize(--points);
  *top += ascent - QFontMetrics(board->font()).ascent();
  return points != kTextPoints;
}

// PaintCell: writes the contents of a cell whose top-left grid corner is
// (x0, y0) over what its interior holds; `inked` receives the pixels the
// drawing may have covered.
//
// Notes:    Text positions are computed as reals and truncated toward zero;
//           widths are measured in the board's regular kTextPoints font.
void PaintCell(DrawingBoard* board, int x0, int y0, int cw, const CellContents& c, QRect* inked) {
  const bool badge = !c.badgeMark.isEmpty();
  if (badge) DrawHolidayBadge(board, x0, y0, c.badgeMark, c.badgeInk, inked);
  if (c.anniversary) DrawAnniversaryMark(board, x0, y0, cw, inked);

  // The day number: width measured before the font turns bold and larger.
  const QString number = QString::number(c.day);
  const double w = WidthOf(board, number);
  double x;
  if (!c.pairsShown)
    x = x0 + (cw - w) / 2;
  else
    x = c.day >= 10 ? x0 + kNumberLeftBesidePair : x0 + w / 2 + kNumberLeftBesidePair;
  if (badge && c.pairsShown) x = std::max(x, static_cast<double>(x0 + 1 + kBadgeSize + kBadgeGap));
  board->SetTextColour(QColor::fromRgb(c.numberInk));
  board->SetFontSize(kNumberPoints);
  board->SetFontBold(true);
  const int nx = static_cast<int>(std::trunc(x));
  *inked |= InkedBy(board, nx, y0 + kNumberTop, number);
  board->WriteText(nx, y0 + kNumberTop, number);
  board->SetFontSize(kTextPoints);
  board->SetFontBold(false);

  if (!c.pair.isEmpty()) {
    board->SetTextColour(QtColour(Ink::Navy));
    *inked |= InkedBy(board, x0 + kPairLeft, y0 + kPairTop, c.pair);
    board->WriteText(x0 + kPairLeft, y0 + kPairTop, c.pair);
  }
  if (!c.officer.isEmpty()) {
    board->SetTextColour(QColor::fromRgb(c.officerInk));
    *inked |= InkedBy(board, x0 + kOfficerLeft, y0 + kLowerLineTop, c.officer);
    board->WriteText(x0 + kOfficerLeft, y0 + kLowerLineTop, c.officer);
  }

  if (c.lowerLine.isEmpty()) return;
  const double lx =
      c.officerShown ? x0 + kLowerLineLeftBesideOfficer : x0 + (cw - WidthOf(board, c.lowerLine)) / 2.0;
  board->SetTextColour(QColor::fromRgb(c.lowerLineInk));
  const int tx = static_cast<int>(std::trunc(lx));
  int ty = y0 + kLowerLineTop;
  const bool smaller = !c.officer.isEmpty() && FitLowerLineBesideOfficer(board, c.lowerLine, &ty);
  *inked |= InkedBy(board, tx, ty, c.lowerLine);
  board->WriteText(tx, ty, c.lowerLine);
  if (smaller) board->SetFontSize(kTextPoints);
}

// PicturesServe: the cells' pictures are kept and copied on a screen of
// one screen pixel a board pixel or more. At a whole number every interior
// starts on a screen pixel and its picture is the interior exactly; between
// two (1.25, 1.5, 1.75) a picture is the screen pixels wholly inside the
// interior, kept for the fraction of a pixel the interior starts at, and
// the pixels its edges cut are filled as drawing fills them.
bool PicturesServe(const DrawingBoard* board) { return board->devicePixelRatioF() >= 1; }

bool WholeRatio(const DrawingBoard* board) {
  const qreal ratio = board->devicePixelRatioF();
  return ratio == std::floor(ratio);
}

// DrawDayCell: the cell of day d of (viewYear, viewMonth), whose 1st lies in
// column `offset`, drawn from the day's description. With `filled` the
// interior is filled first in the board's fill colour; with `writeAdvice` the
// day's advice goes into 编辑框1. A cell whose interior is known to hold one
// colour (just filled, or erased and not drawn on since) is copied from the
// picture of the same contents drawn before, when there is one; drawn, it
// leaves a picture of itself unless its drawing went past its interior.
void DrawDayCell(int offset, int d, bool filled, bool writeAdvice) {
  DrawingBoard* board = gridControls.dateBoard;
  const int cw = appState.cellWidth, ch = appState.cellHeight;
  const int cell = offset + d - 1;
  const auto [x0, y0] = CellCornerOf(ShownGridGeometry(), cell);
  const QRect interior(x0 + 1, y0 + 1, cw - 1, ch - 1);
  const quint64 stampBefore = board->ChangeStamp();

  const DayDescription day =
      DescribeDay(MakeDate(appState.viewYear, appState.viewMonth, d, 0, 0, 0), OfficerChangeoverShown());
  if (writeAdvice) ShowAdvice(day);
  CellPictureKey key{ContentsOf(day, d), 0, cw, ch, board->devicePixelRatioF(),
                     board->ScreenPhaseOf(interior.x(), interior.y()), board->font()};
  // An opaque fill or background leaves the interior in one colour.
  const bool oneColour = filled ? board->FillColour().alpha() == 255
                                : board->BackgroundColour().alpha() == 255 && CellStillErased(*board, cell);
  const bool pictures = oneColour && PicturesServe(board);
  key.interior = filled ? board->FillColour().rgb() : board->BackgroundColour().rgb();

  if (pictures) {
    const CellPicture* picture = FindCellPicture(key);
    // The screen pixels an interior's edges cut take the fill as drawing
    // gives them; the picture covers the rest.
    if (picture && filled && !WholeRatio(board)) board->FillRect(x0 + 1, y0 + 1, x0 + cw, y0 + ch);
    if (picture && board->PutHeldPicture(picture->interior, interior.x(), interior.y())) {
      // The board left as drawing the cell leaves it.
      board->SetTextColour(picture->textColour);
      if (board->font() != picture->font) board->setFont(picture->font);
      NoteCellsDrawn(*board, stampBefore, [cell](int k) { return k == cell; });
      ++testSeamCounts.cellsCopied;
      return;
    }
  }

  if (filled) board->FillRect(x0 + 1, y0 + 1, x0 + cw, y0 + ch);
  QRect inked;
  PaintCell(board, x0, y0, cw, key.contents, &inked);
  // The picture holds the screen pixels wholly inside the interior: ink on a
  // pixel its edges cut (between whole ratios) is past it too.
  const bool spilled = !board->ScreenPixelsWithin(interior).contains(board->ScreenPixelsTouched(inked));
  if (pictures && !spilled) KeepCellPicture(key, {board->HeldPicture(interior), board->TextColour(), board->font()});
  NoteCellsDrawn(*board, stampBefore, [&](int k) {
    const CellCorner corner = CellCornerOf(ShownGridGeometry(), k);
    return k == cell || inked.intersects(QRect(corner.x + 1, corner.y + 1, cw - 1, ch - 1));
  });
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

void WriteDayAdvice(DateValue day) { ShowAdvice(DescribeDay(day, OfficerChangeoverShown())); }

void FollowOfficerChangeoverInAdvice(DateValue day, OfficerChangeover before) {
  if (!gridControls.textBox) return;
  const DayDescription old = DescribeDay(day, before);
  if (ControlText(gridControls.textBox) != InWindowScript(QString::fromUtf8(old.advice))) return;
  WriteDayAdvice(day);
}
