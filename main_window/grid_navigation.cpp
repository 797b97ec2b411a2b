#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "core/date_arithmetic.h"
#include "lunar_service/lunar_service.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/window_clock.h"
#include "month_view/grid_steps.h"
#include "month_view/wheel_notches.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"
#include "runtime/press_hook.h"

namespace {

bool LunarMode() { return IsTicked(calendarControls.lunarMode); }

// A key on the focused grid: the step it makes, or false for a key the grid
// leaves alone (Tab and the rest keep their usual meaning).
bool KeyStep(int key, Qt::KeyboardModifiers modifiers, GridStep& step, int& count) {
  const bool control = modifiers & Qt::ControlModifier;
  switch (key) {
    case Qt::Key_Left: step = GridStep::kDay, count = -1; return true;
    case Qt::Key_Right: step = GridStep::kDay, count = 1; return true;
    case Qt::Key_Up: step = GridStep::kWeek, count = -1; return true;
    case Qt::Key_Down: step = GridStep::kWeek, count = 1; return true;
    case Qt::Key_PageUp: step = control ? GridStep::kYear : GridStep::kMonth, count = -1; return true;
    case Qt::Key_PageDown: step = control ? GridStep::kYear : GridStep::kMonth, count = 1; return true;
    default: return false;
  }
}

WheelPhase PhaseOf(Qt::ScrollPhase phase) {
  switch (phase) {
    case Qt::ScrollBegin: return WheelPhase::kBegin;
    case Qt::ScrollUpdate: return WheelPhase::kUpdate;
    case Qt::ScrollEnd: return WheelPhase::kEnd;
    case Qt::ScrollMomentum: return WheelPhase::kMomentum;
    default: return WheelPhase::kNone;
  }
}

void SetField(NumberBox* field, int number) { field->SetText(QString::number(number)); }

}  // namespace

// SelectDate: the fields are written as a user would type the date, and
// their handlers redraw as they do for typing. When only the Gregorian day
// changes, the day field's own handler runs as for a typed day (the panel,
// then the fill moved over two cells with the day's advice). Otherwise the
// fields are written with their change events held back, so that no
// half-written date (31 January with February's month) is ever drawn, and
// the handler of the last field runs once: the month's in Gregorian mode
// (panel, grid, advice), the day's in lunar mode (panel, grid, advice; the
// month handler would cut a lunar day 30 to the Gregorian month's length).
void SelectDate(DateValue day) {
  const CalendarControls& c = calendarControls;
  if (!c.window || appState.startupGuard) return;
  if (!LunarMode()) {
    const int year = YearOf(day), month = MonthOf(day);
    if (c.yearField->Text() == QString::number(year) && c.monthField->Text() == QString::number(month)) {
      SetField(c.dayField, DayOf(day));
      return;
    }
    {
      const QSignalBlocker y(c.yearField), m(c.monthField), d(c.dayField);
      SetField(c.yearField, year);
      SetField(c.monthField, month);
      SetField(c.dayField, DayOf(day));
    }
    OnMonthFieldChanged();
    return;
  }
  const LunarDate lunar = SolarToLunar(day);
  {
    const QSignalBlocker y(c.yearField), m(c.monthField), d(c.dayField);
    SetField(c.yearField, lunar.year);
    SetField(c.monthField, lunar.month);
    c.leapMonthBox->setChecked(lunar.leap);
    SetField(c.dayField, lunar.day);
  }
  OnDayFieldChanged();
}

bool OnGridKey(int key, Qt::KeyboardModifiers modifiers) {
  if (key == Qt::Key_Home) {
    SelectDate(StepSelectedDay(WindowNow(), GridStep::kDay, 0, LunarMode()));
    return true;
  }
  GridStep step;
  int count = 0;
  if (!KeyStep(key, modifiers, step, count)) return false;
  SelectDate(StepSelectedDay(appState.selectedDate, step, count, LunarMode()));
  return true;
}

void OnGridWheel(int notches) {
  // A turn away from the user goes back in time, as in a list scrolled up.
  if (notches != 0) SelectDate(StepSelectedDay(appState.selectedDate, GridStep::kMonth, -notches, LunarMode()));
}

void ConnectGridNavigation(DrawingBoard* grid) {
  grid->setFocusPolicy(Qt::StrongFocus);  // a click and Tab give it the keys
  grid->SetShowsFocus(true);
  WatchEvents(grid, [notches = WheelNotches()](QEvent* event) mutable {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      return OnGridKey(key->key(), key->modifiers());
    }
    if (event->type() == QEvent::Wheel) {
      auto* wheel = static_cast<QWheelEvent*>(event);
      OnGridWheel(notches.Add(wheel->angleDelta().y(), PhaseOf(wheel->phase())));
      return true;
    }
    return false;
  });
}
