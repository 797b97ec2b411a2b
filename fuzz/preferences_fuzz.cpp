// Fuzz target: the preferences file's content as the window reads it, and
// the write that follows a click on a display box.
//
// Input:  the user's file, then (after the first "\n\n\n") the machine-wide
//         file.
// Checks: reading never fails whatever the files hold; after the window
//         stores one value, the write succeeds, that value reads back, the file is well formed, and the other value reads as before
//         unless the user's file was malformed (it counted as holding none).
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_checks.h"
#include "runtime/settings_store.h"

namespace {

QTemporaryDir* folder = nullptr;
int rounds = 0;

void WriteFile(const QString& path, std::string_view content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(content.data(), static_cast<qint64>(content.size()));
}

bool WellFormed(const QString& path) {
  QSettings store(path, QSettings::IniFormat);
  return store.status() == QSettings::NoError;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  folder = new QTemporaryDir;
  return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t cut = input.find("\n\n\n");
  const std::string_view user = input.substr(0, cut);
  const std::string_view machine = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 3);

  // Fresh folders each round: Qt keeps a parsed file by its path for a while.
  const QString base = folder->filePath(QString::number(rounds++));
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, base + QStringLiteral("/user"));
  QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, base + QStringLiteral("/machine"));
  const QString userFile = base + QStringLiteral("/user/Qorvel/qorvel.ini");
  WriteFile(userFile, user);
  WriteFile(base + QStringLiteral("/machine/Qorvel/qorvel.ini"), machine);
  const bool userWellFormed = WellFormed(userFile);

  const QList<int> before = ReadStoredInts({QStringLiteral("gz"), QStringLiteral("yj")}, -1);
  FUZZ_CHECK(before.size() == 2);
  const int value = static_cast<int>(size % 2);
  FUZZ_CHECK(WriteStoredInt(QStringLiteral("gz"), value));
  FUZZ_CHECK(WellFormed(userFile));
  const QList<int> after = ReadStoredInts({QStringLiteral("gz"), QStringLiteral("yj")}, -1);
  FUZZ_CHECK(after[0] == value);
  if (userWellFormed) FUZZ_CHECK(after[1] == before[1]);

  QDir(base).removeRecursively();
  return 0;
}
