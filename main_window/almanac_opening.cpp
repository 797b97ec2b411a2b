// The almanac window opened from the month grid: a double click on a day's
// cell, or the right-click item 查看黄历 (main_window/anniversary_editing.cpp).
#include <QEvent>
#include <QMouseEvent>

#include "core/date_arithmetic.h"
#include "secondary_windows/almanac_window.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "month_view/grid_controls.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "runtime/press_hook.h"

// The page's head shows the hour of the selected moment on its day, and its
// officers follow the grid's.
void OpenAlmanacOn(DateValue day) {
  ShowAlmanacWindow(day, calendarControls.window, appState.selectedDate, OfficerChangeoverShown());
}

namespace {

// A double click selects its day as a click does, but the grid handles it
// as a press only after the window has opened: the moment selected is then
// the day clicked at the selected time.
void OpenAlmanacOnClickedDay(int day) {
  const DateValue selected = appState.selectedDate;
  const DateValue moment = MakeDate(appState.viewYear, appState.viewMonth, day, HourOf(selected), MinuteOf(selected),
                                    SecondOf(selected));
  ShowAlmanacWindow(moment, calendarControls.window, moment, OfficerChangeoverShown());
}

}  // namespace

void ConnectAlmanacWindow(DrawingBoard* grid) {
  WatchEvents(grid, [](QEvent* event) {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    const QPoint at = mouse->position().toPoint();
    const int day = GridDayAt(at.x(), at.y());
    if (day > 0) OpenAlmanacOnClickedDay(day);
    return false;  // the grid still selects the day, as on a single click
  });
}
