#include <QString>

#include "runtime/app_state.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_handlers.h"
#include "main_window/field_numbers.h"
#include "main_window/calendar_controls.h"
#include "month_view/month_view.h"

namespace {

// RedrawSelectedMonth: the month of selectedDate, its day selected, and that
// day's advice: the selection has moved (a year or month typed, a day in
// lunar mode, a day cut to the month's length), and the advice box describes
// the selected day as the panel does.
void RedrawSelectedMonth() {
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate),
                DayOf(appState.selectedDate));
  WriteDayAdvice(appState.selectedDate);
}

// GridShowsSelectedMonth: the grid shows the month of selectedDate. It does
// not after a switch of the calendar mode followed by a change of the day,
// hour or minute field: the fields are then read in the new mode and may name
// another month; the grid is redrawn so that it never shows one date while the
// panel describes another.
bool GridShowsSelectedMonth() {
  return appState.viewYear == YearOf(appState.selectedDate) &&
         appState.viewMonth == MonthOf(appState.selectedDate);
}

// FullUpdate: the year or the month changed.
void FullUpdate() {
  if (appState.startupGuard) return;
  ClampEntryFields();
  RefreshInfoPanel();
  RedrawSelectedMonth();
}

// TimeUpdate: the hour or the minute changed; the panel only, unless the
// refresh moved the date (see GridShowsSelectedMonth).
void TimeUpdate() {
  if (appState.startupGuard) return;
  RefreshInfoPanel();
  if (!GridShowsSelectedMonth())
    RedrawSelectedMonth();
  else if (appState.highlightDay != DayOf(appState.selectedDate))
    MoveHighlight(MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
}

}  // namespace

void OnYearFieldChanged() { FullUpdate(); }
void OnMonthFieldChanged() { FullUpdate(); }
void OnHourFieldChanged() { TimeUpdate(); }
void OnMinuteFieldChanged() { TimeUpdate(); }

// OnDayFieldChanged: each step tested on its own. In Gregorian mode a new day
// moves the fill alone; in lunar mode the month is redrawn.
//
// dayFromGridClick: a grid click has moved the fill before it writes the day,
// so the write's own handler does not repaint the two cells again. The flag
// stays set until the pointer is seen outside the grid; a day typed meanwhile
// still moves the fill when the fill is not on that day, so that the fill
// never marks another day than the panel describes (for a user of the
// keyboard the pointer may not leave the grid for a long time).
void OnDayFieldChanged() {
  if (!appState.startupGuard) RefreshInfoPanel();
  if (!appState.startupGuard && IsTicked(calendarControls.solarMode)) {
    const int day = DayOf(appState.selectedDate);
    if (!GridShowsSelectedMonth())
      RedrawSelectedMonth();
    else if (!appState.dayFromGridClick || appState.highlightDay != day)
      MoveHighlight(MonthOf(appState.selectedDate), day);
  }
  if (!appState.startupGuard && IsTicked(calendarControls.lunarMode)) RedrawSelectedMonth();
}

// ClampEntryFields: the bound is the Gregorian length of month m (in lunar
// mode too); for m outside 1..12 it keeps its value. A day above the bound
// is rewritten to the bound, which runs OnDayFieldChanged before this
// returns; a day of 0 is left as it is.
void ClampEntryFields() {
  const CalendarControls& c = calendarControls;
  const int m = FieldInteger(c.monthField);
  if (m >= 1 && m <= 12) {
    const int bound = DaysInMonth(FieldInteger(c.yearField), m);
    c.dayField->SetSpinBounds(c.dayField->SpinLower(), bound);
  }
  const int bound = c.dayField->SpinUpper();
  if (FieldNumber(c.dayField) > bound) c.dayField->SetText(QString::number(bound));
}

// The calendar mode: switching converts nothing; the fields are read in the
// new mode at the next change of any field.
void OnSolarModeClicked() { calendarControls.leapMonthBox->setEnabled(false); }
void OnLunarModeClicked() { calendarControls.leapMonthBox->setEnabled(true); }

void OnSolarLabelPressed() {
  calendarControls.leapMonthBox->setEnabled(false);
  calendarControls.solarMode->setChecked(true);  // the radio group clears 阴框
  calendarControls.lunarMode->setChecked(false);
}

void OnLunarLabelPressed() {
  calendarControls.leapMonthBox->setEnabled(true);
  calendarControls.solarMode->setChecked(false);
  calendarControls.lunarMode->setChecked(true);  // the radio group clears 阳历选框
}

// OnLeapLabelPressed: flips 闰月选择框, also while it is disabled.
void OnLeapLabelPressed() {
  calendarControls.leapMonthBox->setChecked(!calendarControls.leapMonthBox->isChecked());
}
