#include <QString>
#include <utility>

#include "core/date_arithmetic.h"
#include "main_window/calendar_handlers.h"
#include "main_window/program_tables.h"
#include "runtime/app_state.h"
#include "main_window/field_numbers.h"
#include "main_window/calendar_controls.h"
#include "main_window/window_clock.h"
#include "month_view/test_seam.h"
#include "month_view/month_view.h"
#include "runtime/drawing_board.h"
#include "runtime/event_loop.h"
#include "runtime/number_box.h"
#include "runtime/press_hook.h"
#include "runtime/tooltip.h"

// ConnectCalendarEvents: edit boxes on their content change (raised for every
// write, also from code, before the write returns); check boxes and radio
// buttons on their click, which code that sets their state never raises;
// labels and the grid on the left button going down; the grid also on keys
// and the wheel; the grid's menu item on its trigger, its menu on the right
// button; the grid's tooltip
// names the day under the pointer.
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
  QObject::connect(c.holidaysItem, &QAction::triggered, c.holidaysItem, [] { ApplyHolidayPreference(); });
  QObject::connect(c.folkDaysItem, &QAction::triggered, c.folkDaysItem, [] { ApplyFolkDayPreference(); });
  QObject::connect(c.mondayFirstItem, &QAction::triggered, c.mondayFirstItem, [] { ApplyMondayFirstPreference(); });
  QObject::connect(c.officersAsPrintedItem, &QAction::triggered, c.officersAsPrintedItem,
                   [] { ApplyOfficersAsPrintedPreference(); });
  QObject::connect(c.dateBoard, &QWidget::customContextMenuRequested, c.dateBoard,
                   [](QPoint p) { OnGridContextMenu(p); });
  SetToolTipSource(c.dateBoard, [](QPoint p, QRect* area) { return GridCellToolTip(p.x(), p.y(), area); });
  ConnectGridNavigation(c.dateBoard);
  ConnectAlmanacWindow(c.dateBoard);
  NameControlsForScreenReaders();
  return true;
}

namespace {
// Set by LoadUserTables when the user's files were read ahead of the window
// (the tray's start); the window's start then uses them as they are.
bool userTablesLoaded = false;
}  // namespace

void LoadUserTables() {
  LoadHolidayTable();
  LoadAnniversaryList();
  userTablesLoaded = true;
}

void FillProgramTables() {
  FillBranchList();
  InitDayOfficerTables();
  FillLunarYearTable();
  // The user's files are read once per start: here, unless read ahead.
  if (!std::exchange(userTablesLoaded, false)) {
    LoadHolidayTable();
    LoadAnniversaryList();
  }
}

// StartCalendar: the start-up after the window skin. startupGuard is 1
// throughout, so the change events of the five field writes (and any still
// queued, handled right after them) draw nothing: the lines are drawn once,
// the cells cleared once, the month drawn once and the panel filled once.
bool StartCalendar() {
  const CalendarControls& c = calendarControls;
  FillProgramTables();                                  // the fixed tables
  if (!c.window) return false;  // not bound to a main window: nothing to draw

  appState.gridColumns = 7;                             // the grid
  appState.gridRows = 6;
  LayoutGrid();

  const DateValue now = WindowNow();              // now into the fields
  c.yearField->SetText(QString::number(YearOf(now)));
  c.monthField->SetText(QString::number(MonthOf(now)));
  c.dayField->SetText(QString::number(DayOf(now)));
  c.hourField->SetText(QString::number(HourOf(now)));
  c.minuteField->SetText(QString::number(MinuteOf(now)));

  ProcessPendingEvents();                               // their queued events
  ClearGridCells();                                     // empty cells

  appState.viewYear = FieldInteger(c.yearField);        // the month to show
  if (appState.viewYear < kFirstYear) return false;
  appState.viewMonth = FieldInteger(c.monthField);
  appState.viewDay = FieldInteger(c.dayField);

  DrawMonthGrid(appState.viewYear, appState.viewMonth, appState.viewDay);  // drawn once
  RefreshInfoPanel();                                   // the panel once
  return true;
}
