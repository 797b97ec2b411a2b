#include "runtime/settings_store.h"

#include <QSettings>

namespace {

// ReadFrom: fills the still-missing values from one scope's file, when that
// file is well formed.
void ReadFrom(QSettings& store, const QStringList& names, QList<bool>& found, QList<int>& values) {
  store.setFallbacksEnabled(false);
  if (store.status() != QSettings::NoError) return;
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (found[i] || !store.contains(names[i])) continue;
    bool ok = false;
    const int n = store.value(names[i]).toString().trimmed().toInt(&ok);
    if (ok) values[i] = n;
    found[i] = true;  // the user's value, good or not, hides the machine-wide one
  }
}

}  // namespace

QList<int> ReadStoredInts(const QStringList& names, int missing) {
  QList<int> values(names.size(), missing);
  QList<bool> found(names.size(), false);
  // A user-scope store also parses the machine-wide files (its fallbacks)
  // and its status tells of a fault in any of them, so a malformed
  // machine-wide file would hide the user's good values. The machine-wide
  // store is therefore opened first and kept open: its files are then
  // parsed already, and the user's store reports only the user's files.
  QSettings machine(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Qorvel"),
                    QStringLiteral("qorvel"));
  QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Qorvel"),
                 QStringLiteral("qorvel"));
  ReadFrom(user, names, found, values);
  ReadFrom(machine, names, found, values);
  return values;
}

int ReadStoredInt(const QString& name, int missing) {
  return ReadStoredInts({name}, missing).front();
}

bool WriteStoredInt(const QString& name, int value) {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Qorvel"),
                  QStringLiteral("qorvel"));
  store.setFallbacksEnabled(false);
  store.setValue(name, value);
  store.sync();
  // A FormatError tells of the malformed file that was read, which the write
  // has just replaced; only an AccessError means the write failed.
  return store.status() != QSettings::AccessError;
}
