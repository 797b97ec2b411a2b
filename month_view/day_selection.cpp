#include <QString>
#include <optional>

#include "runtime/app_state.h"
#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"
#include "month_view/grid_controls.h"
#include "month_view/month_view.h"
#include "runtime/number_box.h"

// OnGridClick: the day is cell + 1 - offset, offset being the column of the
// month's 1st. A click on the last vertical line is the next row's first
// cell; one on or below the last horizontal line selects nothing.
void OnGridClick(int x, int y) {
  appState.dayFromGridClick = 1;
  appState.viewYear = YearOf(appState.selectedDate);
  appState.viewMonth = MonthOf(appState.selectedDate);
  const std::optional<int> cell = GridCellAt(ShownGridGeometry(), x, y);
  if (!cell) return;
  const int day = *cell + 1 - GridFirstColumn(appState.viewYear, appState.viewMonth);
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
