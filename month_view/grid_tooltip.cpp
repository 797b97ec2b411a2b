#include <QStringList>

#include "almanac/day_description.h"
#include "almanac/day_tooltip.h"
#include "core/date_arithmetic.h"
#include "holidays/holiday_years.h"
#include "holidays/region.h"
#include "month_view/grid_controls.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/window_script.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// GridDayAt: the cell under (x, y) as a click finds it, in the month the
// grid shows (viewYear, viewMonth).
int GridDayAt(int x, int y, QRect* area) {
  const GridGeometry grid = ShownGridGeometry();
  const std::optional<int> cell = GridCellAt(grid, x, y);
  if (!cell) return 0;
  const int day = *cell + 1 - GridFirstColumn(appState.viewYear, appState.viewMonth);
  if (day < 1 || day > DaysInMonth(appState.viewYear, appState.viewMonth)) return 0;
  const CellCorner corner = CellCornerOf(grid, *cell);
  if (area) *area = QRect(corner.x, corner.y, grid.cellWidth + 1, grid.cellHeight + 1);
  return day;
}

QString GridCellToolTip(int x, int y, QRect* area) {
  const int day = GridDayAt(x, y, area);
  if (day == 0) return {};

  const DayDescription d = DescribeDay(MakeDate(appState.viewYear, appState.viewMonth, day, 0, 0, 0));
  const bool holidays = IsTicked(gridControls.holidaysItem);
  QStringList lines;
  for (const std::string& line : DayTooltipLines(d, {.folkDays = IsTicked(gridControls.folkDaysItem), .holiday = holidays}))
    lines << Text(line);
  // A year not known (for another region: its announced days) can be
  // imported from the menu once it is published, into the region's file
  // (the importer takes the years from 1949 on).
  if (holidays && !d.holiday.known && d.year >= kFirstImportYear)
    lines << QStringLiteral("可在右键菜单“导入节假日安排…”导入");
  return InWindowScriptKeepingNames(lines.join(QLatin1Char('\n')));  // the user's names as typed
}
