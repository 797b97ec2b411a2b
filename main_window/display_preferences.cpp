#include <QString>

#include "runtime/app_state.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_handlers.h"
#include "main_window/calendar_controls.h"
#include "main_window/script_preference.h"
#include "month_view/grid_controls.h"
#include "month_view/month_view.h"
#include "secondary_windows/almanac_window.h"
#include "runtime/settings_store.h"

namespace {

// ApplyPreference: redraws the month of selectedDate, then stores the box's
// (or menu item's) state; the grid follows it even when the store refuses
// the write.
template <typename Control>
void ApplyPreference(const Control* box, const QString& name) {
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate),
                DayOf(appState.selectedDate));
  WriteStoredInt(name, IsTicked(box) ? 1 : 0);  // a refused write is ignored
}

}  // namespace

void LoadDisplayPreferences() {
  if (!calendarControls.window) return;  // not bound to a main window
  // Only the integer 1 ticks a box; a missing value or anything else is off.
  // The holiday marks are on by default: only the integer 0 turns them off.
  const QList<int> stored =
      ReadStoredInts({QStringLiteral("gz"), QStringLiteral("yj"), QStringLiteral("jr")}, -1);
  calendarControls.sexagenaryBox->setChecked(stored[0] == 1);
  calendarControls.monthBuildingBox->setChecked(stored[1] == 1);
  calendarControls.holidaysItem->setChecked(stored[2] != 0);
  // 显示民俗节日 (ms) is off unless the integer 1 is stored.
  calendarControls.folkDaysItem->setChecked(ReadStoredInts({QStringLiteral("ms")}, -1)[0] == 1);
  // 每周从星期一开始 (zy) likewise: Sunday first unless 1 is stored.
  calendarControls.mondayFirstItem->setChecked(ReadStoredInts({QStringLiteral("zy")}, -1)[0] == 1);
  // 建除按节气交接 (jj) likewise: the officers turn at the first day of the
  // new month's branch unless 1 is stored.
  calendarControls.officersAsPrintedItem->setChecked(ReadStoredInts({QStringLiteral("jj")}, -1)[0] == 1);
  // 文字 (wz), or the locale's script.
  LoadScriptPreference();
}

void ApplyMondayFirstPreference() {
  PlaceWeekdayLabels();
  ApplyPreference(calendarControls.mondayFirstItem, QStringLiteral("zy"));
}

void ApplyFolkDayPreference() {
  ApplyPreference(calendarControls.folkDaysItem, QStringLiteral("ms"));
}

void ApplyHolidayPreference() {
  ApplyPreference(calendarControls.holidaysItem, QStringLiteral("jr"));
}

void ApplyOfficersAsPrintedPreference() {
  // The item is already toggled: the rule before is the other one.
  const OfficerChangeover before = OfficerChangeoverShown() == OfficerChangeover::kTermDay
                                       ? OfficerChangeover::kFirstBranchDay
                                       : OfficerChangeover::kTermDay;
  ApplyPreference(calendarControls.officersAsPrintedItem, QStringLiteral("jj"));
  FollowOfficerChangeoverInAdvice(appState.selectedDate, before);
  if (AlmanacWindow* almanac = OpenAlmanacWindow()) {
    almanac->SetOfficerChangeover(OfficerChangeoverShown());
    almanac->ShowDay(almanac->Day());
  }
}

void ApplySexagenaryPreference() {
  ApplyPreference(calendarControls.sexagenaryBox, QStringLiteral("gz"));
}

void ApplyMonthBuildingPreference() {
  ApplyPreference(calendarControls.monthBuildingBox, QStringLiteral("yj"));
}

// The labels 年4 and 年5 flip their box from code (which raises no click)
// and then apply the preference themselves.
void OnSexagenaryLabelPressed() {
  calendarControls.sexagenaryBox->setChecked(!calendarControls.sexagenaryBox->isChecked());
  ApplySexagenaryPreference();
}

void OnMonthBuildingLabelPressed() {
  calendarControls.monthBuildingBox->setChecked(!calendarControls.monthBuildingBox->isChecked());
  ApplyMonthBuildingPreference();
}
