// The calendar's handlers in the main window: the information panel, date
// entry and mode switching, the display preferences, the solar-term line and
// the start-up steps that fill and draw the window.
//
// Every handler reads and writes the controls found by BindCalendarControls
// (main_window/calendar_controls.h) and the fields of appState.
#pragma once

#include <QString>

class QWidget;

// --- The information panel ------------------------------------------------

// RefreshInfoPanel: reads the five entry fields, sets selectedDate in the
// current calendar mode and rewrites every text of the panel.
void RefreshInfoPanel();

// EntryToSelectedDate: selectedDate from the entry fields (see the notes in
// info_panel.cpp for fields that do not form a valid date).
void EntryToSelectedDate();

// ConvertSelectedToLunar: selectedDate to lunar (lunarYear, lunarMonth,
// lunarDay, lunarLeap); sets leapMark and ticks 闰月选择框 for a leap month.
void ConvertSelectedToLunar();

// --- Date entry and the calendar mode -------------------------------------

void OnYearFieldChanged();
void OnMonthFieldChanged();
void OnDayFieldChanged();
void OnHourFieldChanged();
void OnMinuteFieldChanged();
void OnSolarModeClicked();
void OnLunarModeClicked();
void OnSolarLabelPressed();
void OnLunarLabelPressed();
void OnLeapLabelPressed();

// ClampEntryFields: keeps the day field within the Gregorian length of the
// month in the month field; rewriting the day runs the day handler nested.
void ClampEntryFields();

// --- Display preferences --------------------------------------------------

// LoadDisplayPreferences: ticks 干支选框 and 月建选框 from the stored values
// gz and yj (1 ticks, anything else or nothing clears), and the grid menu's
// 显示节假日安排 from jr (0 clears, anything else or nothing ticks). Raises
// no event.
void LoadDisplayPreferences();
void ApplySexagenaryPreference();
void OnSexagenaryLabelPressed();
void ApplyMonthBuildingPreference();
void OnMonthBuildingLabelPressed();
// ApplyHolidayPreference: 显示节假日安排 was toggled: redraw, store jr.
void ApplyHolidayPreference();

// The values gz, yj and jr are kept in the user's INI settings file, and
// read from the machine-wide one where the user's has none (see
// display_preferences.cpp).

// --- The holiday table ------------------------------------------------------

// LoadHolidayTable: the compiled holiday table with the user's and the
// distribution's holiday files over it (holidays/holiday_files.h), made the
// table in force; one warning in the message log (qWarning) per malformed
// line, never a message box. Runs once per start, with the fixed tables.
void LoadHolidayTable();

// --- The solar-term line --------------------------------------------------

// SetTermForSelectedDate: writes the half-month term of selectedDate into
// 节气编辑框 (which shows its moment through ShowTermMoment).
void SetTermForSelectedDate();

// ShowTermMoment: the moment and name of the term in 节气编辑框 for the
// shown year, into 节气时间标签.
void ShowTermMoment();

// --- Start-up --------------------------------------------------------------

// ConnectCalendarEvents: binds the calendar's controls of window (see
// BindCalendarControls) and hangs the handlers above on their events.
// Returns false when a control is missing; nothing is connected then.
bool ConnectCalendarEvents(QWidget* window);

// FillProgramTables: branch list, day officers and advice, lunar year table,
// and the holiday table (LoadHolidayTable).
void FillProgramTables();

// StartCalendar: the start-up steps after the window skin: the
// tables, the grid layout, today's date and time into the entry fields, the
// first drawing of the month and the panel. Runs with startupGuard set.
// Returns false when the year read back from 年编辑框 is below 100: start-up
// ends there, nothing is drawn and the guard stays set.
bool StartCalendar();
