// The user's anniversaries in the window: read at start, and added or
// removed from the grid's right-click menu. Each change reads the file
// again under its lock (anniversaries/anniversary_store.h), so a line
// another program wrote since the window read it stays, and the grid then
// shows both.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QtGlobal>
#include <string>

#include "anniversaries/anniversaries_in_force.h"
#include "anniversaries/anniversary_occurrences.h"
#include "anniversaries/anniversary_store.h"
#include "core/date_arithmetic.h"
#include "secondary_windows/anniversary_dialog.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/holiday_update.h"
#include "main_window/page_printing.h"
#include "main_window/region_preference.h"
#include "main_window/script_preference.h"
#include "main_window/user_files.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"

namespace {

// The malformed lines of the file as the window last read it: a change
// keeps these as they are, and is refused when the file has another.
MalformedLines& SeenMalformedLines() {
  static MalformedLines seen;
  return seen;
}

// Reload: the file's list in force, its warnings in the message log when
// asked (at start only, so a malformed line is reported once).
void Reload(bool logWarnings) {
  LoadedAnniversaries loaded = LoadAnniversaries(WindowAnniversaryFile());
  if (logWarnings) {
    for (const std::string& warning : loaded.warnings) qWarning("qorvel: %s", warning.c_str());
  }
  SeenMalformedLines() = std::move(loaded.malformed);
  PutWindowAnniversaries(std::move(loaded.anniversaries));
}

// Finish: after a change the grid shows the file as it now is; a failed
// change leaves the file as it was and says why in a box (the user asked
// for it, so a box is the answer). `what` is the change in simplified
// script with %1 for the anniversary's name, which is never converted.
void Finish(const std::string& failure, const QString& what, const std::string& name) {
  if (!failure.empty()) {
    QMessageBox box(QMessageBox::Warning, InWindowScript(QStringLiteral("纪念日")),
                    InWindowScript(what + QStringLiteral("未能保存，文件没有改动：\n")).arg(QString::fromStdString(name)) +
                        QString::fromStdString(failure),
                    QMessageBox::Ok, calendarControls.window);
    box.setObjectName(QStringLiteral("纪念日错误框"));
    box.exec();
    return;
  }
  Reload(false);
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
}

}  // namespace

void LoadAnniversaryList() { Reload(true); }

void PutWindowAnniversaries(std::vector<Anniversary> list) {
  // The titles' own texts (AnniversaryNameTexts: 妈妈 of 妈妈 70 岁生日 too).
  QStringList names;
  for (const std::string& name : AnniversaryNameTexts(list)) names << QString::fromStdString(name);
  PutAnniversariesInForce(std::move(list));
  KeepNamesAsTyped(std::move(names));
}

void AddAnniversaryOn(DateValue day) {
  AnniversaryDialog dialog(day, calendarControls.window);
  if (dialog.exec() != QDialog::Accepted) return;
  const std::optional<Anniversary> a = dialog.Entered();
  if (!a) return;
  Finish(AddAnniversary(WindowAnniversaryFile(), *a, &SeenMalformedLines()), QStringLiteral("纪念日「%1」"), a->name);
}

void RemoveAnniversaryOf(const Anniversary& a) {
  Finish(RemoveAnniversary(WindowAnniversaryFile(), a, &SeenMalformedLines()), QStringLiteral("删除纪念日「%1」"),
         a.name);
}

void OnGridContextMenu(QPoint at) {
  DrawingBoard* grid = calendarControls.dateBoard;
  if (!grid) return;
  QMenu menu(grid);
  menu.setObjectName(QStringLiteral("日期画板菜单"));
  if (calendarControls.holidaysItem) menu.addAction(calendarControls.holidaysItem);
  if (calendarControls.folkDaysItem) menu.addAction(calendarControls.folkDaysItem);
  if (calendarControls.mondayFirstItem) menu.addAction(calendarControls.mondayFirstItem);
  if (calendarControls.officersAsPrintedItem) menu.addAction(calendarControls.officersAsPrintedItem);
  AddScriptMenu(menu);
  AddRegionMenu(menu);
  QAction* importHolidays = menu.addAction(InWindowScript(QStringLiteral("导入节假日安排…")));
  QAction* updateHolidays = menu.addAction(InWindowScript(QStringLiteral("从网上更新…")));
  const PrintMenuItems printItems = AddPrintMenu(menu);
  const int day = GridDayAt(at.x(), at.y());
  QAction* add = nullptr;
  std::vector<std::pair<QAction*, Anniversary>> removals;
  if (day > 0) {
    const DateValue date = MakeDate(appState.viewYear, appState.viewMonth, day, 0, 0, 0);
    menu.addSeparator();
    QAction* almanac = menu.addAction(InWindowScript(QStringLiteral("查看黄历")));
    add = menu.addAction(InWindowScript(QStringLiteral("添加纪念日…")));
    for (const AnniversaryOccurrence& o : AnniversariesOnDay(date)) {
      const Anniversary& a = AnniversariesInForce()[o.index];
      removals.emplace_back(menu.addAction(InWindowScript(QStringLiteral("删除纪念日「%1」")).arg(QString::fromStdString(a.name))), a);
    }
    // The choice is carried out after the menu has closed.
    QAction* chosen = menu.exec(grid->mapToGlobal(at));
    if (chosen != nullptr && chosen == almanac) OpenAlmanacOn(date);
    if (chosen != nullptr && chosen == importHolidays) ImportHolidayFiles();
    if (chosen != nullptr && chosen == updateHolidays) UpdateHolidaysFromSource();
    CarryOutPrintChoice(printItems, chosen);
    if (chosen != nullptr && chosen == add) AddAnniversaryOn(date);
    for (const auto& [action, a] : removals) {
      if (chosen != nullptr && chosen == action) RemoveAnniversaryOf(a);
    }
    return;
  }
  QAction* chosen = menu.exec(grid->mapToGlobal(at));
  if (chosen != nullptr && chosen == importHolidays) ImportHolidayFiles();
  if (chosen != nullptr && chosen == updateHolidays) UpdateHolidaysFromSource();
  CarryOutPrintChoice(printItems, chosen);
}
