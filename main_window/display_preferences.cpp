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
QSettings UserStore() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Qorvel"),
                   QStringLiteral("qorvel"));
}

int StoredInt(const QVariant& value) {
  bool ok = false;
  const int n = value.toString().trimmed().toInt(&ok);
  return ok ? n : 0;
}

// ApplyPreference: redraws the month of selectedDate, then stores the box's
// state; the grid follows the box even when the store refuses the write.
void ApplyPreference(const QAbstractButton* box, const QString& name) {
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate),
                DayOf(appState.selectedDate));
  WriteDisplayPreference(name, IsTicked(box) ? 1 : 0);
}

}  // namespace

int ReadDisplayPreference(const QString& name) {
  QSettings store = UserStore();
  store.setFallbacksEnabled(false);
  if (store.status() == QSettings::NoError && store.contains(name))
    return StoredInt(store.value(name));
  QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Qorvel"),
                    QStringLiteral("qorvel"));
  if (machine.status() == QSettings::NoError && machine.contains(name))
    return StoredInt(machine.value(name));
  return 0;
}

void WriteDisplayPreference(const QString& name, int value) {
  QSettings store = UserStore();
  store.setFallbacksEnabled(false);
  if (store.status() != QSettings::NoError) return;  // never rewrite a file it cannot read
  store.setValue(name, value);
  store.sync();
}

void LoadDisplayPreferences() {
  calendarControls.sexagenaryBox->setChecked(ReadDisplayPreference(QStringLiteral("gz")) == 1);
  calendarControls.monthBuildingBox->setChecked(ReadDisplayPreference(QStringLiteral("yj")) == 1);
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
