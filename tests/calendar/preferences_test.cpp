// The display preferences (the boxes 干支 and 月建, the grid menu's
// 显示节假日安排) through a private settings folder: missing, stored,
// machine-wide, corrupt and read-only files, the toggles, and files under
// faults (a folder, a dangling link, unreadable, a full disk, changed by
// another process).
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <unistd.h>

#include <optional>

#include "runtime/app_state.h"
#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "main_window/calendar_controls.h"
#include "month_view/test_seam.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"
#include "tests/full_disk.h"

namespace {

QString UserFile() {
  return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel/qorvel.ini");
}
QString MachineFile() {
  return qEnvironmentVariable("XDG_CONFIG_DIRS") + QStringLiteral("/Qorvel/qorvel.ini");
}

// WriteFile: the file's whole content. Each file gets a time of its own, a
// second after the one before from 2001-01-01 00:00 UTC (long before any
// file the program writes), so that Qt, which takes a file of the same name,
// size and time for the one it has parsed already, never reuses a cached
// copy for it.
void WriteFile(const QString& path, const QByteArray& content) {
  static const QDateTime kFirstTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
  static int step = 0;
  QFile::remove(path);
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(content);
  f.close();
  QVERIFY(f.open(QIODevice::ReadOnly));
  f.setFileTime(kFirstTime.addSecs(++step), QFileDevice::FileModificationTime);
}

QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stored: the value of name in the user's file as the program reads it
// back (user first, then machine-wide), or -1 when neither has it.
int Stored(const char* name) {
  QSettings user(UserFile(), QSettings::IniFormat);
  const QVariant v = user.value(QString::fromUtf8(name));
  return v.isValid() ? v.toInt() : -1;
}

// UseFreshUserFolder: the user's settings in a folder no test used before.
void UseFreshUserFolder() {
  static int n = 0;
  static const QString session = qEnvironmentVariable("XDG_CONFIG_HOME");  // inside the test's session
  const QString folder = session + QStringLiteral("-%1").arg(++n);
  QDir(folder).removeRecursively();
  QDir().mkpath(folder);
  qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
}

bool PairsTicked() { return calendarControls.sexagenaryBox->isChecked(); }
bool OfficersTicked() { return calendarControls.monthBuildingBox->isChecked(); }
bool HolidaysTicked() { return calendarControls.holidaysItem->isChecked(); }

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QFile::remove(UserFile());
    QFile::remove(MachineFile());
  }
  void cleanup() {
    CloseCalendar();
    QFile::setPermissions(UserFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::remove(UserFile());
    QFile::remove(MachineFile());
  }

  // What start-up ticks for a given user file and machine-wide file.
  void startsFromTheStore_data() {
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QByteArray>("machine");
    QTest::addColumn<bool>("pairs");
    QTest::addColumn<bool>("officers");
    QTest::addColumn<bool>("holidays");
    QTest::newRow("nothing stored") << QByteArray() << QByteArray() << false << false << true;
    QTest::newRow("both 1") << QByteArray("[General]\ngz=1\nyj=1\n") << QByteArray() << true << true << true;
    QTest::newRow("gz 1, yj 0") << QByteArray("[General]\ngz=1\nyj=0\n") << QByteArray() << true << false << true;
    QTest::newRow("values other than 1 read as off")
        << QByteArray("[General]\ngz=2\nyj=yes\n") << QByteArray() << false << false << true;
    QTest::newRow("machine-wide value when the user has none")
        << QByteArray("[General]\ngz=1\n") << QByteArray("[General]\nyj=1\n") << true << true << true;
    QTest::newRow("the user's value before the machine-wide one")
        << QByteArray("[General]\ngz=0\n") << QByteArray("[General]\ngz=1\nyj=1\n") << false << true << true;
    QTest::newRow("a corrupt file reads as off")
        << QByteArray("\x00\xff\xfe[[General\ngz\x01=1\n=yj\n\xc3", 24) << QByteArray() << false << false << true;
    QTest::newRow("a malformed file reads as off")
        << QByteArray("[General\ngz=1\nyj=1\n") << QByteArray() << false << false << true;
    QTest::newRow("a malformed file falls back to the machine-wide one")
        << QByteArray("[General\ngz=1\n") << QByteArray("[General]\nyj=1\n") << false << true << true;
    QTest::newRow("a malformed machine-wide file leaves the user's values")
        << QByteArray("[General]\ngz=1\nyj=1\njr=0\n") << QByteArray("[G\ngz=0\n") << true << true << false;
    QTest::newRow("jr 0 hides the holiday marks") << QByteArray("[General]\njr=0\n") << QByteArray() << false << false
                                                  << false;
    QTest::newRow("jr other than 0 shows them") << QByteArray("[General]\njr=no\n") << QByteArray() << false << false
                                                << true;
    QTest::newRow("machine-wide jr 0 when the user has none")
        << QByteArray("[General]\ngz=1\n") << QByteArray("[General]\njr=0\n") << true << false << false;
    QTest::newRow("the user's jr 1 before the machine-wide 0")
        << QByteArray("[General]\njr=1\n") << QByteArray("[General]\njr=0\n") << false << false << true;
    QTest::newRow("a malformed file with jr 0 shows them")
        << QByteArray("[General\njr=0\n") << QByteArray() << false << false << true;
  }
  void startsFromTheStore() {
    QFETCH(QByteArray, user);
    QFETCH(QByteArray, machine);
    QFETCH(bool, pairs);
    QFETCH(bool, officers);
    QFETCH(bool, holidays);
    if (!user.isEmpty()) WriteFile(UserFile(), user);
    if (!machine.isEmpty()) WriteFile(MachineFile(), machine);
    OpenCalendar();
    QCOMPARE(PairsTicked(), pairs);
    QCOMPARE(OfficersTicked(), officers);
    QCOMPARE(HolidaysTicked(), holidays);
    // Within 1901..2048 the first drawing already shows what is ticked.
    RunSteps(QStringLiteral("y:2006 m:8 d:15"));
    QCOMPARE(BoardHasInk(kNavy), pairs);
  }

  // The first click stores 1; a click on the box or its label flips it,
  // redraws the grid and stores the new state; the other value is kept.
  void togglesRoundTrip() {
    OpenCalendar();
    QVERIFY(!PairsTicked() && !OfficersTicked());
    int draws = testSeamCounts.drawMonthGrid;
    RunSteps(QStringLiteral("gz"));
    QVERIFY(PairsTicked());
    QCOMPARE(testSeamCounts.drawMonthGrid, draws + 1);
    QCOMPARE(Stored("gz"), 1);
    QCOMPARE(Stored("yj"), -1);
    RunSteps(QStringLiteral("yj"));
    QCOMPARE(Stored("yj"), 1);
    QCOMPARE(Stored("gz"), 1);

    draws = testSeamCounts.drawMonthGrid;
    RunSteps(QStringLiteral("L4"));
    QVERIFY(!PairsTicked());
    QCOMPARE(Stored("gz"), 0);
    RunSteps(QStringLiteral("L4"));
    QVERIFY(PairsTicked());
    QCOMPARE(Stored("gz"), 1);
    QCOMPARE(testSeamCounts.drawMonthGrid, draws + 2);
    RunSteps(QStringLiteral("L5"));
    QCOMPARE(Stored("yj"), 0);
    QCOMPARE(Stored("gz"), 1);

    // The grid menu's item: off stores jr = 0, on again 1, each a redraw.
    draws = testSeamCounts.drawMonthGrid;
    RunSteps(QStringLiteral("jr"));
    QVERIFY(!HolidaysTicked());
    QCOMPARE(Stored("jr"), 0);
    RunSteps(QStringLiteral("jr jr"));
    QCOMPARE(Stored("jr"), 0);
    QCOMPARE(testSeamCounts.drawMonthGrid, draws + 3);
    QCOMPARE(Stored("gz"), 1);

    // The next start shows what was stored.
    OpenCalendar();
    QVERIFY(PairsTicked());
    QVERIFY(!OfficersTicked());
    QVERIFY(!HolidaysTicked());
  }

  // Corrupt files: both boxes start off; a click stores its value and the
  // other value stays as the store could read it; the next start reads the
  // repaired file.
  void corruptFileIsRepairedByAClick_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("pairsAfter");  // gz as stored after the click on 月建选框
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[General\ngz\x01=1\n=yj\n\xc3", 24) << -1;
    QTest::newRow("a section never closed") << QByteArray("[General\ngz=1\nyj=0\n") << 1;
  }
  void corruptFileIsRepairedByAClick() {
    QFETCH(QByteArray, content);
    QFETCH(int, pairsAfter);
    WriteFile(UserFile(), content);
    OpenCalendar();
    QVERIFY(!PairsTicked() && !OfficersTicked());
    RunSteps(QStringLiteral("yj"));
    QVERIFY(OfficersTicked());
    QCOMPARE(Stored("yj"), 1);
    QCOMPARE(Stored("gz"), pairsAfter);
    OpenCalendar();
    QCOMPARE(PairsTicked(), pairsAfter == 1);
    QVERIFY(OfficersTicked());
  }

  // A file the store cannot write: the box keeps its new state and the grid
  // follows it; the file keeps the old values for the next start. (A start
  // in this same process would see the store's unwritten change, which it
  // keeps in memory; a new run of the program reads the file.)
  void readOnlyFileKeepsItsValues() {
    if (geteuid() == 0) QSKIP("root may write a read-only file");
    WriteFile(UserFile(), QByteArray("[General]\ngz=1\nyj=0\n"));
    QFile::setPermissions(UserFile(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QByteArray before = ReadFile(UserFile());
    OpenCalendar();
    QVERIFY(PairsTicked() && !OfficersTicked());
    RunSteps(QStringLiteral("y:2006 m:8 d:15 yj jr"));
    QVERIFY(OfficersTicked());
    QVERIFY(BoardHasInk(kOrange));
    QVERIFY(!HolidaysTicked());
    QCOMPARE(ReadFile(UserFile()), before);
  }

  // A settings folder that cannot be made (a plain file stands in its way):
  // the toggle still redraws, nothing is stored, nothing breaks. Runs last:
  // the store keeps the unwritten change in memory for this process.
  void unwritableFolder() {
    const QString folder = QFileInfo(UserFile()).path();
    QDir(folder).removeRecursively();
    WriteFile(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel"), "not a folder");
    OpenCalendar();
    const int draws = testSeamCounts.drawMonthGrid;
    RunSteps(QStringLiteral("gz jr"));
    QVERIFY(PairsTicked());
    QVERIFY(!HolidaysTicked());
    QCOMPARE(testSeamCounts.drawMonthGrid, draws + 2);
    QVERIFY(QFileInfo(folder).isFile());
    CloseCalendar();
    QFile::remove(folder);
  }

  // A user's file the store cannot use: the window starts with the defaults
  // for what it cannot read (and the machine-wide value), a click still
  // ticks the box without a word or a window, and the other value is never
  // lost. Each row takes a fresh settings folder: the store keeps an
  // unwritten change in memory for the file's path.
  void faultyUserFile_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("the user's file is a folder") << "folder";
    QTest::newRow("a dangling symbolic link") << "dangling";
    QTest::newRow("an unreadable file") << "unreadable";
    QTest::newRow("a full disk (a file-size limit)") << "full";
  }
  void faultyUserFile() {
    QFETCH(QString, fault);
    if (fault == QStringLiteral("unreadable") && geteuid() == 0) QSKIP("root reads an unreadable file");
    UseFreshUserFolder();
    WriteFile(MachineFile(), "[General]\nyj=1\n");
    const QByteArray stored("[General]\ngz=0\nyj=1\n");
    QDir().mkpath(QFileInfo(UserFile()).path());
    if (fault == QStringLiteral("folder")) {
      QDir().mkpath(UserFile());
    } else if (fault == QStringLiteral("dangling")) {
      QVERIFY(QFile::link(UserFile() + QStringLiteral(".gone"), UserFile()));
    } else {
      WriteFile(UserFile(), stored);
      if (fault == QStringLiteral("unreadable")) QFile::setPermissions(UserFile(), {});
    }
    OpenCalendar();
    QVERIFY(!PairsTicked());
    QVERIFY(OfficersTicked());

    {
      // Writes beyond 8 bytes fail as on a full disk.
      std::optional<FullDisk> disk;
      if (fault == QStringLiteral("full")) disk.emplace();
      RunSteps(QStringLiteral("gz"));
    }
    QVERIFY(PairsTicked());
    QVERIFY(OfficersTicked());
    QVERIFY(BoardHasInk(kOrange));  // the officers still drawn
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
      QVERIFY2(!w->isVisible() || w == MainWindow(), qPrintable(w->objectName()));
    if (fault == QStringLiteral("folder")) QVERIFY(QFileInfo(UserFile()).isDir());
    if (fault == QStringLiteral("full")) QCOMPARE(ReadFile(UserFile()), stored);
    CloseCalendar();
    QFile::setPermissions(UserFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  // Another process rewrites the file while the window runs: a click stores
  // its own value and keeps the value the other process wrote.
  void fileChangedByAnotherProcess() {
    UseFreshUserFolder();
    WriteFile(UserFile(), "[General]\ngz=1\nyj=0\n");
    OpenCalendar();
    QVERIFY(PairsTicked() && !OfficersTicked());
    WriteFile(UserFile(), "[General]\ngz=1\nyj=1\n");
    RunSteps(QStringLiteral("gz"));
    QVERIFY(!PairsTicked());
    QCOMPARE(Stored("gz"), 0);
    QCOMPARE(Stored("yj"), 1);
    OpenCalendar();
    QVERIFY(!PairsTicked() && OfficersTicked());
  }
};

int RunPreferencesTests(int argc, char** argv) {
  PreferencesTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "preferences_test.moc"
