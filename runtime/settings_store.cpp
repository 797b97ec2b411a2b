#include "runtime/settings_store.h"

#include <QSettings>

namespace {

QString KeyOf(const QString& path) {
  QString key = path;
  key.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return key;
}

}  // namespace

int ReadStoredInt(const QString& path, int missing) {
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Qorvel"),
                  QStringLiteral("qorvel"));
  const QVariant v = store.value(KeyOf(path));
  bool ok = false;
  const int n = v.toString().toInt(&ok);
  return ok ? n : missing;
}

void WriteStoredInt(const QString& path, int value) {
  QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Qorvel"),
                  QStringLiteral("qorvel"));
  store.setValue(KeyOf(path), value);
  store.sync();
}
