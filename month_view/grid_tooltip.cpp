#include <QStringList>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "core/lunar_texts.h"
#include "month_view/grid_controls.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// GridDayAt: the cell under (x, y) by the arithmetic of OnGridClick, in the
// month the grid shows (viewYear, viewMonth).
int GridDayAt(int x, int y, QRect* area) {
  const int cw = appState.cellWidth, ch = appState.cellHeight, columns = appState.gridColumns;
  if (cw <= 0 || ch <= 0 || columns <= 0 || x < 0 || y < 0) return 0;
  const int column = x / cw, row = y / ch;
  if (column >= columns || row >= appState.gridRows) return 0;
  const int day = row * columns + column + 1 - FirstWeekdayOfMonth(appState.viewYear, appState.viewMonth);
  if (day < 1 || day > DaysInMonth(appState.viewYear, appState.viewMonth)) return 0;
  if (area) *area = QRect(column * cw, row * ch, cw + 1, ch + 1);
  return day;
}

QString GridCellToolTip(int x, int y, QRect* area) {
  const int day = GridDayAt(x, y, area);
  if (day == 0) return {};

  const DayDescription d = DescribeDay(MakeDate(appState.viewYear, appState.viewMonth, day, 0, 0, 0));
  QStringList lines;
  lines << QStringLiteral("%1年%2月%3日 %4").arg(d.year).arg(d.month).arg(d.day).arg(Text(d.weekdayName));
  if (d.inLunarTable) {
    lines << QStringLiteral("农历") + (d.lunar.leap ? QStringLiteral("闰") : QString()) +
                 Text(LunarMonthName(d.lunar.month)) + QStringLiteral("月") + Text(LunarDayName(d.lunar.day));
  }
  QStringList days;
  for (const std::string* name : {&d.lunarFestival, &d.solarTermName, &d.gregorianFestival})
    if (!name->empty()) days << Text(*name);
  if (!days.isEmpty()) lines << days.join(QStringLiteral("、"));

  for (const std::string& title : d.anniversaries) lines << QStringLiteral("纪念日：") + Text(title);

  if (IsTicked(gridControls.holidaysItem)) {
    const HolidayArrangement& h = d.holiday;
    if (h.status == HolidayStatus::Off) lines << Text(h.name) + QStringLiteral(" · 休");
    else if (h.status == HolidayStatus::Work) lines << Text(h.name) + QStringLiteral("调休 · 班");
    else if (!h.known) lines << QStringLiteral("%1年节假日安排未知").arg(d.year);
  }
  return lines.join(QLatin1Char('\n'));
}
