// The calendar's handlers in the main window: the information panel, date
// entry and mode switching, the display preferences, the solar-term line and
// the start-up steps that fill and draw the window.
//
// Every handler reads and writes the controls found by BindCalendarControls
// (main_window/calendar_controls.h) and the fields of appState.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>
#include <Qt>

#include "anniversaries/anniversary.h"
#include "core/date_value.h"
#include "core/malformed_lines.h"
#include "holidays/region.h"

class DrawingBoard;
struct MomentDescription;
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

// --- Keys and the wheel on the month grid ------------------------------------

// SelectDate: makes `day` the selected date through the entry fields, as if
// the user had typed it (Gregorian, or its lunar date in lunar mode, leap
// flag included); the time fields are kept. The panel, the grid, its fill and
// the advice follow through the fields' own handlers.
void SelectDate(DateValue day);

// OnGridKey: a key pressed on the focused grid. ← → a day, ↑ ↓ a week,
// Page Up / Page Down a month, with Ctrl a year (lunar months and years in
// lunar mode), Home today (the day of WindowNow). Returns false for every
// other key.
bool OnGridKey(int key, Qt::KeyboardModifiers modifiers);

// OnGridWheel: whole wheel notches over the grid (positive: turned away from
// the user): that many months back, the day held to the month's length.
void OnGridWheel(int notches);

// ConnectGridNavigation: the grid takes the focus on a click and by Tab,
// shows it, and answers the keys and the wheel as above (the wheel's small
// steps gathered into notches, see month_view/wheel_notches.h).
void ConnectGridNavigation(DrawingBoard* grid);

// --- Screen readers ---------------------------------------------------------

// NameControlsForScreenReaders: every entry control named by the label
// beside it (年 月 日 时 分, 阳历 阴历 闰月 干支 月建), the term box 节气, the
// grid 月历, the advice box 宜忌, the logo 版本信息; the panel lines keep
// their text as their name and are described (公历, 农历, ...).
void NameControlsForScreenReaders();

// SelectedDateSpeech: the grid's accessible value, the selected date in
// Gregorian and lunar terms.
QString SelectedDateSpeech(const MomentDescription& m);

// --- Display preferences --------------------------------------------------

// LoadDisplayPreferences: ticks 干支选框 and 月建选框 from the stored values
// gz and yj (1 ticks, anything else or nothing clears), and the grid menu's
// 显示节假日安排 from jr (0 clears, anything else or nothing ticks), and the
// window's script (LoadScriptPreference). Raises no event.
void LoadDisplayPreferences();
void ApplySexagenaryPreference();
void OnSexagenaryLabelPressed();
void ApplyMonthBuildingPreference();
void OnMonthBuildingLabelPressed();
// ApplyHolidayPreference: 显示节假日安排 was toggled: redraw, store jr.
void ApplyHolidayPreference();

// ApplyFolkDayPreference: 显示民俗节日 was toggled: redraw, store ms.
void ApplyFolkDayPreference();

// ApplyMondayFirstPreference: 每周从星期一开始 was toggled: the weekday
// heads move to their columns, redraw, store zy.
void ApplyMondayFirstPreference();

// ApplyOfficersAsPrintedPreference: 建除按节气交接 was toggled: the officers
// turn on the 节's day as printed almanacs give them, or at the first day of
// the new month's branch: redraw, the selected day's advice and an open
// almanac window follow, store jj.
void ApplyOfficersAsPrintedPreference();

// The values gz, yj and jr are kept in the user's INI settings file, and
// read from the machine-wide one where the user's has none (see
// display_preferences.cpp).

// --- The holiday table ------------------------------------------------------

// LoadHolidayTable: the region's calendar (holidays/holiday_calendar.h):
// its compiled table with the user's and the distribution's holiday files
// of the region over it (holidays/holiday_files.h), made the calendar in
// force; one warning in the message log (qWarning) per malformed line,
// never a message box. Without an argument, the region stored or the
// locale's (main_window/region_preference.h: StoredRegion). Runs once per
// start, with the fixed tables, and again when the region is chosen or an
// import changed the files.
void LoadHolidayTable();
void LoadHolidayTable(Region region);

// SeenUserHolidayLines: the malformed lines of the user's holiday file of
// `region` as LoadHolidayTable last read them (core/malformed_lines.h), or
// null when it has not read that region's files.
const MalformedLines* SeenUserHolidayLines(Region region);

// --- Importing holiday arrangements ------------------------------------------

// ImportHolidayFiles: the grid menu's 导入节假日安排…: asks for files (a file
// dialog), imports them into the user's holiday file with the checks of
// qorvel-cal holidays import (holiday_import/holiday_import.h), redraws the
// grid from the table as it now is, and says in a box (节假日导入框) what was
// added, or why nothing was (the file then as it was). The file is read
// again under its lock (ImportHolidays), so what another program wrote
// there since the window read it stays; a malformed line the window did not
// see there, a file that cannot be read or one another writer holds past
// the wait leaves it unchanged and is said in the box. The dialog and the
// box are secondary_windows/holiday_import_window.h.
void ImportHolidayFiles();

// --- The user's anniversaries -------------------------------------------------

// LoadAnniversaryList: the user's anniversary file
// (anniversaries/anniversary_store.h) made the list in force; one warning in
// the message log per malformed line, never a box. Runs once per start.
void LoadAnniversaryList();

// PutWindowAnniversaries: `list` made the list in force
// (anniversaries/anniversaries_in_force.h), and its names handed to the
// window's script as the user's texts it never converts (KeepNamesAsTyped).
void PutWindowAnniversaries(std::vector<Anniversary> list);

// OnGridContextMenu: the right button on the grid at `at`: the menu offers
// 显示节假日安排, the display items, the submenus 文字 and 地区
// (main_window/script_preference.h, main_window/region_preference.h),
// 导入节假日安排…, 打印 and 导出为PDF/图片… (main_window/page_printing.h) and, on
// a day of the month, 查看黄历, 添加纪念日… and for each
// of the day's anniversaries 删除纪念日「name」, carried out after the menu
// closes.
void OnGridContextMenu(QPoint at);

// OpenAlmanacOn: the almanac window (secondary_windows/almanac_window.h) on `day`.
// ConnectAlmanacWindow: a double click on a day's cell of the grid opens it.
void OpenAlmanacOn(DateValue day);
void ConnectAlmanacWindow(DrawingBoard* grid);

// AddAnniversaryOn: the dialog of 添加纪念日… with `day` prefilled; on OK the
// anniversary is added to the file. RemoveAnniversaryOf: the first line of
// the file naming `a` is removed. Either reads the file again under its
// lock, so another program's edit since the window read it stays, and
// redraws the grid from the file as it now is; or, when the file cannot be
// read or written, has a malformed line the window did not see, or another
// writer holds it past the wait, leaves it unchanged and says why in a
// message box (纪念日错误框).
void AddAnniversaryOn(DateValue day);
void RemoveAnniversaryOf(const Anniversary& a);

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
// the holiday table (LoadHolidayTable) and the anniversaries
// (LoadAnniversaryList); the last two not again when LoadUserTables read
// them ahead of this start.
void FillProgramTables();

// LoadUserTables: the holiday table and the anniversaries read ahead of the
// main window (the tray shows them first); the window's next start uses
// them instead of reading the files again.
void LoadUserTables();

// StartCalendar: the start-up steps after the window skin: the
// tables, the grid layout, the date and time now (WindowNow) into the entry
// fields, the first drawing of the month and the panel. Runs with startupGuard set.
// Returns false when the year read back from 年编辑框 is below 100: start-up
// ends there, nothing is drawn and the guard stays set.
bool StartCalendar();
