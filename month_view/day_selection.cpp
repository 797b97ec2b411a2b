#include <QString>

#include "runtime/app_state.h"
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"
#include "month_view/grid_controls.h"
#include "month_view/month_view.h"
#include "runtime/number_box.h"

// OnGridClick: column = x div cellWidth, row = y div cellHeight; the day is
// column + row * gridColumns + 1 - offset, offset being the column of the
// month's 1st. A click right of the last line counts as column 7 (the next
// row's first cell); one below the last line selects nothing.
void OnGridClick(int x, int y) {
  appState.dayFromGridClick = 1;
  appState.viewYear = YearOf(appState.selectedDate);
  appState.viewMonth = MonthOf(appState.selectedDate);
  if (appState.cellWidth <= 0 || appState.cellHeight <= 0) return;
  const int offset = WeekdayOf(MakeDate(appState.viewYear, appState.viewMonth, 1, 0, 0, 0)) - 1;
  const int column = x / appState.cellWidth;
  const int row = y / appState.cellHeight;
  const int day = column + row * appState.gridColumns + 1 - offset;
  if (day == appState.highlightDay) return;
  appState.viewDay = day;
  appState.clickedDay = day;
  SelectDay(appState.viewYear, appState.viewMonth, day);
}

// SelectDay: writing 日编辑框 runs its handler before the write returns;
// dayFromGridClick, set by the click, keeps that handler from moving the
// fill a second time.
void SelectDay(int year, int month, int day) {
  if (day < 1 || day > DaysInMonth(year, month)) return;
  MoveHighlight(month, day);
  if (IsTicked(gridControls.solarMode))
    gridControls.dayField->SetText(QString::number(appState.clickedDay));
  if (IsTicked(gridControls.lunarMode)) {
    const LunarDate lunar = SolarToLunar(MakeDate(year, month, day, 0, 0, 0));
    appState.lunarYear = lunar.year;
    appState.lunarMonth = lunar.month;
    appState.lunarDay = lunar.day;
    appState.lunarLeap = lunar.leap ? 1 : 0;
    gridControls.dayField->SetText(QString::number(appState.lunarDay));
  }
}
