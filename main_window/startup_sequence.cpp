#include <QString>

#include "core/app_state.h"
#include "core/branch_list.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"
#include "main_window/calendar_handlers.h"
#include "main_window/field_numbers.h"
#include "month_view/calendar_controls.h"
#include "month_view/call_counts.h"
#include "month_view/month_view.h"
#include "runtime/drawing_board.h"
#include "runtime/event_loop.h"
#include "runtime/number_box.h"
#include "runtime/press_hook.h"

// ConnectCalendarEvents: edit boxes on their content change (raised for every
// write, also from code, before the write returns); check boxes and radio
// buttons on their click, which code that sets their state never raises;
// labels and the grid on the left button going down.
bool ConnectCalendarEvents(QWidget* window) {
  if (!BindCalendarControls(window)) return false;
  const CalendarControls& c = calendarControls;
  auto onChange = [](NumberBox* box, void (*handler)()) {
    QObject::connect(box, &NumberBox::contentChanged, box, [handler] { handler(); });
  };
  onChange(c.yearField, OnYearFieldChanged);
  onChange(c.monthField, OnMonthFieldChanged);
  onChange(c.dayField, OnDayFieldChanged);
  onChange(c.hourField, OnHourFieldChanged);
  onChange(c.minuteField, OnMinuteFieldChanged);
  onChange(c.termField, ShowTermMoment);

  auto onClick = [](QAbstractButton* button, void (*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, button, [handler] { handler(); });
  };
  onClick(c.solarMode, OnSolarModeClicked);
  onClick(c.lunarMode, OnLunarModeClicked);
  onClick(c.sexagenaryBox, ApplySexagenaryPreference);
  onClick(c.monthBuildingBox, ApplyMonthBuildingPreference);

  auto onPress = [](QWidget* label, void (*handler)()) {
    ConnectLeftPress(label, [handler](QPoint) { handler(); });
  };
  onPress(c.solarModeLabel, OnSolarLabelPressed);
  onPress(c.lunarModeLabel, OnLunarLabelPressed);
  onPress(c.leapMonthLabel, OnLeapLabelPressed);
  onPress(c.sexagenaryLabel, OnSexagenaryLabelPressed);
  onPress(c.monthBuildingLabel, OnMonthBuildingLabelPressed);

  QObject::connect(c.dateBoard, &DrawingBoard::leftPressed, c.dateBoard,
                   [](QPoint p) { OnGridClick(p.x(), p.y()); });
  return true;
}

void FillProgramTables() {
  FillBranchList();
  InitDayOfficerTables();
  FillLunarYearTable();
}

// StartCalendar: start-up steps 6 to 14. startupGuard is 1 throughout, so the
// change events of the five field writes (and any still queued, handled in
// step 9) draw nothing: the lines are drawn once, the cells cleared once, the
// month drawn once and the panel filled once.
bool StartCalendar() {
  const CalendarControls& c = calendarControls;
  FillProgramTables();                                  // step 6
  if (!c.window) return false;  // not bound to a main window: nothing to draw

  appState.gridColumns = 7;                             // step 7
  appState.gridRows = 6;
  LayoutGrid();

  const DateValue now = CurrentDateTime();              // step 8
  c.yearField->SetText(QString::number(YearOf(now)));
  c.monthField->SetText(QString::number(MonthOf(now)));
  c.dayField->SetText(QString::number(DayOf(now)));
  c.hourField->SetText(QString::number(HourOf(now)));
  c.minuteField->SetText(QString::number(MinuteOf(now)));

  ProcessPendingEvents();                               // step 9
  ClearGridCells();                                     // step 10

  appState.viewYear = FieldInteger(c.yearField);        // step 11
  if (appState.viewYear < 100) return false;
  appState.viewMonth = FieldInteger(c.monthField);      // step 12
  appState.viewDay = FieldInteger(c.dayField);

  DrawMonthGrid(appState.viewYear, appState.viewMonth, appState.viewDay);  // step 13
  RefreshInfoPanel();                                   // step 14
  return true;
}
