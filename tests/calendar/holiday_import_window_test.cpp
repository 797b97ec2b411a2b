// The grid menu's 导入节假日安排… in the real window: the chosen file (put in
// place of the file dialog) imported with a box saying what was added, the
// grid showing the new year at once; a file refused with a box saying why
// and the user's file as it was; the user's file changed since the window
// read it, another program's lines kept or, malformed since, not replaced;
// no file chosen, nothing done.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "main_window/calendar_controls.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_handlers.h"
#include "secondary_windows/holiday_import_window.h"
#include "runtime/drawing_board.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

// BoardHasColour: a pixel of that colour in a cell of the grid.
bool BoardHasColour(const QColor& colour) {
  const QImage board = Board();
  for (int cell = 0; cell < 42; ++cell)
    if (HasColour(board, CellRect(cell), colour)) return true;
  return false;
}

QString UserHolidayFile() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/holidays.tsv"); }

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

// ImportThroughMenu: right-clicks a cell, chooses 导入节假日安排… with
// `files` as the dialog's answer; the text of the box that follows, with its
// object name first (empty when none showed). QORVEL_SHOTS_DIR, when set,
// receives a picture of the box as NAME.png.
QString ImportThroughMenu(const QStringList& files, const QString& shotName = QString()) {
  SetHolidayFileChooser([files] { return files; });
  QString seen;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, shotName] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    seen = box->objectName() + QLatin1Char(' ') + box->text();
    const QString shots = qEnvironmentVariable("QORVEL_SHOTS_DIR");
    if (!shots.isEmpty() && !shotName.isEmpty()) box->grab().save(shots + QLatin1Char('/') + shotName + ".png");
    box->accept();
  });
  poll->start(10);
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) {
      if (a->text() == QStringLiteral("导入节假日安排…")) menu->setActiveAction(a);
    }
    QTest::keyClick(menu, Qt::Key_Return);
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(12)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
  QTest::qWait(50);
  if (seen.isEmpty()) {
    poll->stop();
    poll->deleteLater();
  }
  SetHolidayFileChooser({});
  return seen;
}

}  // namespace

class HolidayImportWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir files_;

 private slots:
  void init() { QFile::remove(UserHolidayFile()); }
  void cleanup() {
    CloseCalendar();
    QFile::remove(UserHolidayFile());
  }

  void importedYearShownAtOnce() {
    const QString file = files_.filePath(QStringLiteral("2027.tsv"));
    WriteAll(file, QByteArrayLiteral("2027-10-01\t休\t国庆节\n2027-10-02\t休\t国庆节\n2027-10-03\t休\t国庆节\n"
                                     "2027-10-04\t休\t国庆节\n2027-10-09\t班\t国庆节\n2027-10-08\t班\t国庆节\n"));
    OpenCalendar();
    RunSteps(QStringLiteral("y:2027 m:10 d:20"));
    QVERIFY(!BoardHasColour(kGreen));
    const QString seen = ImportThroughMenu({file}, QStringLiteral("import_box"));
    QVERIFY2(seen.startsWith(QStringLiteral("节假日导入框 2027.tsv：2027年节假日安排，5 天\n"
                                            "跳过列在工作日的调休上班日（本来就上班）：2027-10-08\n"
                                            "新增 5 天，删除 0 天，更改 0 天，已写入 ")),
             qPrintable(seen));
    QVERIFY(BoardHasColour(kGreen));
    QVERIFY(ReadAll(UserHolidayFile()).startsWith("# 2027: imported from 2027.tsv on 2025-06-14\n"));

    // The same file again: nothing to change, and the box says so.
    const QByteArray written = ReadAll(UserHolidayFile());
    QVERIFY2(ImportThroughMenu({file}).contains(QStringLiteral("没有要改动的日子")), "second import");
    QCOMPARE(ReadAll(UserHolidayFile()), written);
  }

  void refusedFileChangesNothing() {
    const QByteArray kept = "# mine\n2030-05-01\t休\t劳动节\n";
    WriteAll(UserHolidayFile(), kept);
    const QString file = files_.filePath(QStringLiteral("bad.json"));
    WriteAll(file, QByteArrayLiteral("{\"days\": [{\"name\": \"春节\", \"date\": \"2027-02-30\", \"isOffDay\": true}]}"));
    OpenCalendar();
    const QString seen = ImportThroughMenu({file}, QStringLiteral("import_refused_box"));
    QVERIFY2(seen.startsWith(QStringLiteral("节假日导入框 没有导入，文件没有改动：\n") + file +
                             QStringLiteral(": 2027-02-30: no such day")),
             qPrintable(seen));
    QCOMPARE(ReadAll(UserHolidayFile()), kept);
  }

  // The user's file changed after the window read it. Another program's
  // lines stay beside the imported year (and are in force after it); the
  // malformed line the window saw at start stays as it is; a malformed line
  // it never saw (the file cut short) refuses the import, naming the line.
  void fileChangedSinceTheWindowReadIt() {
    const QByteArray seenBad = "2030-13-01\t休\t劳动节\n";
    WriteAll(UserHolidayFile(), seenBad);
    const QString file = files_.filePath(QStringLiteral("2027-again.tsv"));
    WriteAll(file, QByteArrayLiteral("2027-10-01\t休\t国庆节\n2027-10-02\t休\t国庆节\n"));
    OpenCalendar();
    const QByteArray theirs = "# theirs\n2031-05-01\t休\t劳动节\n";
    WriteAll(UserHolidayFile(), seenBad + theirs);
    const QString added = ImportThroughMenu({file});
    QVERIFY2(added.contains(QStringLiteral("新增 2 天")), qPrintable(added));
    const QByteArray written = ReadAll(UserHolidayFile());
    QVERIFY2(written.startsWith(seenBad + theirs), written.constData());
    QVERIFY(written.contains("2027-10-02\t休\t国庆节\n"));
    QVERIFY(HolidaysInForce().Find(2031, 5, 1) != nullptr);

    const QByteArray cut = written + "2032-05-0";
    WriteAll(UserHolidayFile(), cut);
    const QString refused = ImportThroughMenu({file});
    QVERIFY2(refused.startsWith(QStringLiteral("节假日导入框 没有导入，文件没有改动：\n") + UserHolidayFile() + u':'),
             qPrintable(refused));
    QVERIFY2(refused.contains(QStringLiteral("the file changed since it was read")), qPrintable(refused));
    QCOMPARE(ReadAll(UserHolidayFile()), cut);
  }

  void noFileChosenDoesNothing() {
    OpenCalendar();
    QCOMPARE(ImportThroughMenu({}), QString());
    QVERIFY(!QFile::exists(UserHolidayFile()));
  }
};

int RunHolidayImportWindowTests(int argc, char** argv) {
  HolidayImportWindowTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "holiday_import_window_test.moc"
