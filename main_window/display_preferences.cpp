#include <QSettings>
#include <QString>

#include "core/app_state.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_handlers.h"
#include "month_view/calendar_controls.h"
#include "month_view/month_view.h"

namespace {

// The two values live in an INI file of the settings store: the user's
// ($XDG_CONFIG_HOME/Qorvel/qorvel.ini on Linux) is read first and written;
// the machine-wide one ($XDG_CONFIG_DIRS/Qorvel/qorvel.ini, /etc/xdg by
// default) is read only when the user's file has no such value. An
// ordinary user cannot write the machine-wide scope, so the preferences are
// written where they can persist.
//
// A user's file that the store finds malformed counts as holding no values
// (the boxes start off unless the machine-wide file says otherwise). The
// next click rewrites it in good form with the clicked value; the store
// keeps whatever other value it could read from it.
QSettings UserStore() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Qorvel"),
                   QStringLiteral("qorvel"));
}

int StoredInt(const QVariant& value) {
  bool ok = false;
  const int n = value.toString().trimmed().toInt(&ok);
  return ok ? n : 0;
}

// ReadPreference: the value `name` (gz or yj) from the user's store, else
// from the machine-wide one, else 0; a value that is not a whole number
// reads as 0. Both values of one start are read through the same `user`, so
// that a malformed file counts as malformed for both.
int ReadPreference(const QSettings& user, const QString& name) {
  if (user.status() == QSettings::NoError && user.contains(name)) return StoredInt(user.value(name));
  const QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Qorvel"),
                          QStringLiteral("qorvel"));
  if (machine.status() == QSettings::NoError && machine.contains(name))
    return StoredInt(machine.value(name));
  return 0;
}

// WritePreference: value into the user's store; a failed write is ignored.
void WritePreference(const QString& name, int value) {
  QSettings store = UserStore();
  store.setFallbacksEnabled(false);
  store.setValue(name, value);
  store.sync();
}

// ApplyPreference: redraws the month of selectedDate, then stores the box's
// state; the grid follows the box even when the store refuses the write.
void ApplyPreference(const QAbstractButton* box, const QString& name) {
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate),
                DayOf(appState.selectedDate));
  WritePreference(name, IsTicked(box) ? 1 : 0);
}

}  // namespace

void LoadDisplayPreferences() {
  if (!calendarControls.window) return;  // not bound to a main window
  QSettings user = UserStore();
  user.setFallbacksEnabled(false);
  calendarControls.sexagenaryBox->setChecked(ReadPreference(user, QStringLiteral("gz")) == 1);
  calendarControls.monthBuildingBox->setChecked(ReadPreference(user, QStringLiteral("yj")) == 1);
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
