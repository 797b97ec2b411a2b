#include <QString>
#include <cmath>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/gbk_text.h"
#include "core/lunar_day_label.h"
#include "lunar_service/lunar_service.h"
#include "month_view/calendar_controls.h"
#include "month_view/call_counts.h"
#include "month_view/month_view.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kOrange(255, 128, 0);

// Stem-branch pairs and officers are drawn for the years the lunar service
// answers them for in the panel as well: 1901 to 2048.
bool PairsShownFor(int year) { return year >= 1901 && year <= 2048; }

// LowerLineIsRed: the plain lunar day names (初一..初十, 十一..十九, 廿十..廿九,
// 三十, all 4 GBK bytes) are black; month starts (十月大, 三月小: 6 bytes),
// solar terms and festivals are red.
bool LowerLineIsRed(const std::string& label) {
  const std::string first = FirstCharacter(label);
  if (first != "初" && first != "十" && first != "廿" && first != "三") return true;
  return (first == "十" || first == "三") && GbkLength(label) == 6;
}

// DrawDayCell: the cell of day d of (viewYear, viewMonth), whose 1st lies in
// column `offset`. With `filled` the interior is filled first in the board's
// fill colour; with `writeAdvice` the day's advice goes into 编辑框1.
//
// Notes:    Text positions are computed as reals and truncated toward zero;
//           widths are measured in the board's 9-point regular font.
void DrawDayCell(int offset, int d, bool filled, bool writeAdvice) {
  DrawingBoard* board = calendarControls.dateBoard;
  const int cw = appState.cellWidth, ch = appState.cellHeight;
  const int c = offset + d - 1;
  const int x0 = (c % appState.gridColumns) * cw;
  const int y0 = (c / appState.gridColumns) * ch;
  const int column = c % appState.gridColumns;
  const bool pairsTicked = IsTicked(calendarControls.sexagenaryBox);
  const bool officersTicked = IsTicked(calendarControls.monthBuildingBox);

  if (filled) board->FillRect(x0 + 1, y0 + 1, x0 + cw, y0 + ch);

  // The day number: width measured before the font turns 11 points bold.
  const QString number = QString::number(d);
  const double w = board->TextWidth(number);
  double x;
  if (!pairsTicked)
    x = x0 + (cw - w) / 2;
  else
    x = d >= 10 ? x0 + 10 : x0 + w / 2 + 10;
  board->SetTextColour(column == 0 ? kRed : column == 6 ? kBlue : kBlack);
  board->SetFontSize(11);
  board->SetFontBold(true);
  board->WriteText(static_cast<int>(std::trunc(x)), y0 + 2, number);
  board->SetFontSize(9);
  board->SetFontBold(false);

  if (PairsShownFor(appState.viewYear)) {
    std::string pair;
    SexagenaryParts(MakeDate(appState.viewYear, appState.viewMonth, d, 0, 0, 0), nullptr,
                    nullptr, &pair, nullptr);
    if (pairsTicked) {
      board->SetTextColour(kNavy);
      board->WriteText(x0 + 35, y0 + 10, QString::fromStdString(pair));
    }
    std::optional<std::string> officer;
    if (officersTicked) {
      officer = DayOfficerName(appState.viewYear, appState.viewMonth, d);
      board->SetTextColour(IsAuspiciousOfficer(*officer) ? kOrange : kBlack);
      board->WriteText(x0 + 45, y0 + 26, QString::fromStdString(*officer));
    }
    if (writeAdvice) {
      if (!officer) officer = DayOfficerName(appState.viewYear, appState.viewMonth, d);
      if (const auto advice = DailyAdviceFor(*officer))
        SetControlText(calendarControls.textBox, QString::fromStdString(*advice));
    }
  }

  const std::string label = LunarDayLabel(appState.viewYear, appState.viewMonth, d);
  if (label.empty()) return;
  const QString text = QString::fromStdString(label);
  const double lx = officersTicked ? x0 + 3 : x0 + (cw - board->TextWidth(text)) / 2.0;
  board->SetTextColour(LowerLineIsRed(label) ? kRed : kBlack);
  board->WriteText(static_cast<int>(std::trunc(lx)), y0 + 26, text);
}

bool GridReady() {
  return calendarControls.dateBoard && appState.gridColumns > 0 && appState.cellWidth > 0 &&
         appState.cellHeight > 0;
}

}  // namespace

// DrawMonthGrid: offset = FirstWeekdayOfMonth(year, month) (which records
// viewYear and viewMonth); days 1..N in cells offset .. offset + N - 1.
void DrawMonthGrid(int year, int month, int day) {
  ++calendarCallCounts.drawMonthGrid;
  appState.viewDay = day;
  appState.highlightDay = day;
  if (!GridReady()) return;
  const int offset = FirstWeekdayOfMonth(year, month);
  const int n = DaysInMonth(year, month);
  calendarControls.dateBoard->SetFillColour(ColourFromValue(HighlightColour));
  for (int d = 1; d <= n; ++d) DrawDayCell(offset, d, d == day, false);
}

void DrawGridCell(int month, int day, int fill) {
  ++calendarCallCounts.drawGridCell;
  if (!GridReady()) return;
  const int offset = FirstWeekdayOfMonth(appState.viewYear, month);
  if (day < 1 || day > DaysInMonth(appState.viewYear, month)) return;
  calendarControls.dateBoard->SetFillColour(ColourFromValue(fill));
  DrawDayCell(offset, day, true, appState.adviceRequested == 1);
}
