#include <QStringList>

#include "almanac/day_description.h"
#include "almanac/holiday_arrangement.h"
#include "core/date_arithmetic.h"
#include "core/lunar_texts.h"
#include "holiday_import/imported_arrangement.h"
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
  QStringList lines;
  // The ISO week, with its year where that is not the day's (2021-01-03 lies
  // in week 53 of 2020).
  const QString week = d.isoWeek.year == d.year ? QStringLiteral("第%1周").arg(d.isoWeek.week)
                                                : QStringLiteral("%1年第%2周").arg(d.isoWeek.year).arg(d.isoWeek.week);
  lines << QStringLiteral("%1年%2月%3日 %4 %5").arg(d.year).arg(d.month).arg(d.day).arg(Text(d.weekdayName), week);
  if (d.inLunarTable) lines << QStringLiteral("农历") + Text(LunarDateText(d.lunar));
  QStringList days;
  for (const std::string_view* name : {&d.lunarFestival, &d.solarTermName, &d.gregorianFestival})
    if (!name->empty()) days << Text(*name);
  if (IsTicked(gridControls.folkDaysItem))
    for (const FolkDay& folk : d.folkDays) days << Text(folk.name);
  if (!days.isEmpty()) lines << days.join(QStringLiteral("、"));

  for (const std::string& title : d.anniversaries) lines << QStringLiteral("纪念日：") + Text(title);

  if (IsTicked(gridControls.holidaysItem)) {
    const std::string holiday = HolidayLine(d.holiday, d.year);
    if (!holiday.empty()) lines << Text(holiday);
    // A year not known can be imported from the menu once its arrangement
    // is published (the importer takes the years from 1949 on).
    if (!d.holiday.known && d.year >= kFirstImportYear) lines << QStringLiteral("可在右键菜单“导入节假日安排…”导入");
  }
  return InWindowScriptKeepingNames(lines.join(QLatin1Char('\n')));  // the user's names as typed
}
