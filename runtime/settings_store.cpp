#include "runtime/settings_store.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QVariant>
#include <functional>

namespace {

// Malformed: whether the store's file is malformed. Qt tells of a fault only
// the store that parsed the file; a later store finds the file unchanged,
// reuses what was parsed and reports nothing. So a fault is remembered by
// the file's size and time, and counts again while the file is unchanged.
bool Malformed(const QSettings& store) {
  struct FileState {
    qint64 size;
    QDateTime modified;
  };
  static QHash<QString, FileState> malformedFiles;
  const QFileInfo file(store.fileName());
  const FileState now{file.size(), file.lastModified()};
  if (store.status() == QSettings::FormatError) {
    malformedFiles.insert(store.fileName(), now);
    return true;
  }
  const auto seen = malformedFiles.constFind(store.fileName());
  return seen != malformedFiles.cend() && seen->size == now.size && seen->modified == now.modified;
}

// Stores: the machine-wide store, then the user's. A user-scope store also
// parses the machine-wide files (its fallbacks), and its status tells of a
// fault in any of them, so a malformed machine-wide file would pass for a
// fault of the user's and hide the user's good values. The machine-wide
// store is therefore opened first and kept open, and its fault noted at
// once: its files are then parsed already, and the user's store reports only
// the user's files.
struct Stores {
  QSettings machine{QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Qorvel"),
                    QStringLiteral("qorvel")};
  bool machineMalformed = Malformed(machine);
  QSettings user{QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Qorvel"),
                 QStringLiteral("qorvel")};
};

// ReadFrom: fills the still-missing values from one scope's file, when that
// file is well formed; `take` reads the stored value of name i.
void ReadFrom(QSettings& store, bool malformed, const QStringList& names, QList<bool>& found,
              const std::function<void(qsizetype, const QVariant&)>& take) {
  store.setFallbacksEnabled(false);
  if (malformed || store.status() != QSettings::NoError) return;
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (found[i] || !store.contains(names[i])) continue;
    take(i, store.value(names[i]));
    found[i] = true;  // the user's value, good or not, hides the machine-wide one
  }
}

// Read: ReadFrom over the user's file, then the machine-wide one.
void Read(const QStringList& names, const std::function<void(qsizetype, const QVariant&)>& take) {
  QList<bool> found(names.size(), false);
  Stores stores;
  ReadFrom(stores.user, Malformed(stores.user), names, found, take);
  ReadFrom(stores.machine, stores.machineMalformed, names, found, take);
}

// Write: stores value under name in the user's file.
bool Write(const QString& name, const QVariant& value) {
  Stores stores;
  QSettings& store = stores.user;
  store.setFallbacksEnabled(false);
  store.setValue(name, value);
  store.sync();
  // A FormatError tells of the malformed file that was read, which the write
  // has just replaced; only an AccessError means the write failed.
  return store.status() != QSettings::AccessError;
}

}  // namespace

QList<int> ReadStoredInts(const QStringList& names, int missing) {
  QList<int> values(names.size(), missing);
  Read(names, [&values](qsizetype i, const QVariant& stored) {
    bool ok = false;
    const int n = stored.toString().trimmed().toInt(&ok);
    if (ok) values[i] = n;
  });
  return values;
}

int ReadStoredInt(const QString& name, int missing) {
  return ReadStoredInts({name}, missing).front();
}

bool WriteStoredInt(const QString& name, int value) { return Write(name, value); }

QString ReadStoredText(const QString& name) {
  QString text;
  // A value Qt reads as a list (it held a comma) has no text.
  Read({name}, [&text](qsizetype, const QVariant& stored) { text = stored.toString().trimmed(); });
  return text;
}

bool WriteStoredText(const QString& name, const QString& text) { return Write(name, text); }
