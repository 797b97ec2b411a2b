// The grid copied from the pictures of cells drawn before is the grid drawn
// afresh: after each change of what a cell shows (script, display boxes,
// weeks, month, selection, holiday file, anniversaries), the board holds,
// pixel for pixel, what a freshly opened window draws for the same day,
// preferences and files; and a redraw of the same month copies its cells.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/date_arithmetic.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/script_preference.h"
#include "month_view/cell_pictures.h"
#include "month_view/month_view.h"
#include "month_view/test_seam.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"
#include "tests/calendar/calendar_window.h"

namespace {

QString DataFile(const char* name) {
  return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/") + QLatin1String(name);
}

void WriteDataFile(const char* name, const QByteArray& text) {
  QDir().mkpath(QFileInfo(DataFile(name)).path());
  QFile file(DataFile(name));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

void RedrawSelectedMonth() {
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
}

// Act: runs steps as RunSteps does, with these besides:
//   script:hans script:hant script:hk   choose the script from 文字
//   holidays:2006   a holiday file that makes 2006-08-14 a 休 day, read
//                   as an import reads it, and the grid redrawn
//   anniv:add anniv:remove   the anniversary file gains (loses) one on
//                   2006-08-15 (七月廿二), read as after the dialog
void Act(const QString& steps) {
  for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (step.startsWith(QStringLiteral("script:"))) {
      const QString name = step.mid(7);
      ChooseWindowScript(name == QStringLiteral("hant") ? Script::Traditional
                         : name == QStringLiteral("hk") ? Script::HongKong
                                                        : Script::Simplified);
    } else if (step == QStringLiteral("holidays:2006")) {
      WriteDataFile("holidays.tsv", QByteArrayLiteral("2006-08-14\t休\t测试假日\n"));
      LoadHolidayTable();
      RedrawSelectedMonth();
    } else if (step.startsWith(QStringLiteral("anniv:"))) {
      WriteDataFile("anniversaries.tsv",
                    step == QStringLiteral("anniv:add") ? QStringLiteral("七月廿二\t\t测试\n").toUtf8() : QByteArray());
      LoadAnniversaryList();
      RedrawSelectedMonth();
    } else {
      RunSteps(step);
    }
  }
}

// FreshBoard: what a newly opened window on the selected date draws, with
// no picture of a cell kept from before.
QImage FreshBoard() {
  const DateValue selected = appState.selectedDate;
  CloseCalendar();
  OpenCalendar(MakeDate(YearOf(selected), MonthOf(selected), DayOf(selected), 10, 0, 0));
  ForgetCellPictures();
  RedrawSelectedMonth();
  return calendarControls.dateBoard->ScreenSnapshot();
}

int DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

}  // namespace

class CellPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    RemoveUserSettings();
    QFile::remove(DataFile("holidays.tsv"));
    QFile::remove(DataFile("anniversaries.tsv"));
  }
  void cleanup() {
    CloseCalendar();
    init();
    SetWindowScript(Script::Simplified);
    LoadHolidayTable();
    LoadAnniversaryList();
  }

  void sameAsFreshWindow_data() {
    QTest::addColumn<QString>("before");  // draws the pictures that could go stale
    QTest::addColumn<QString>("change");
    QTest::newRow("traditional script") << "ms gz yj" << "script:hant";
    QTest::newRow("back to simplified") << "ms gz yj script:hant" << "script:hans";
    QTest::newRow("Hong Kong after traditional") << "ms script:hant" << "script:hk";
    QTest::newRow("holiday marks unticked") << "m:10 gz" << "jr";
    QTest::newRow("holiday marks ticked again") << "m:10 jr" << "jr";
    QTest::newRow("folk days ticked") << "d:31" << "ms";
    QTest::newRow("Monday first") << "ms gz" << "zy";
    QTest::newRow("pairs shown") << "" << "gz";
    QTest::newRow("officers shown") << "gz" << "yj";
    QTest::newRow("pairs hidden") << "gz yj" << "gz";
    QTest::newRow("next month") << "gz yj" << "key:PgDn";
    QTest::newRow("next month and back") << "gz yj" << "key:PgDn key:PgUp";
    QTest::newRow("another year") << "gz yj ms" << "y:2007";
    QTest::newRow("selection clicked") << "gz yj" << "c:17";
    QTest::newRow("selection moved by keys") << "ms" << "key:Right key:Right key:Down";
    QTest::newRow("lunar mode") << "gz" << "lunar key:PgDn";
    QTest::newRow("holiday file read") << "gz" << "holidays:2006";
    QTest::newRow("anniversary added") << "gz yj" << "anniv:add";
    QTest::newRow("anniversary removed") << "anniv:add" << "anniv:remove";
  }

  void sameAsFreshWindow() {
    QFETCH(QString, before);
    QFETCH(QString, change);
    OpenCalendar(MakeDate(2006, 8, 15, 10, 0, 0));
    Act(before);
    Act(change);
    const QImage shown = calendarControls.dateBoard->ScreenSnapshot();
    const QImage fresh = FreshBoard();
    QVERIFY2(shown == fresh, qPrintable(QStringLiteral("%1 pixels differ").arg(DifferentPixels(shown, fresh))));
  }

  // The same month drawn again copies every day's cell: the pictures serve.
  void redrawCopiesEveryCell() {
    OpenCalendar(MakeDate(2006, 8, 15, 10, 0, 0));
    RunSteps(QStringLiteral("ms gz yj"));
    const int before = testSeamCounts.cellsCopied;
    RedrawSelectedMonth();
    QCOMPARE(testSeamCounts.cellsCopied - before, 31);
  }
};

int RunCellPicturesTests(int argc, char** argv) {
  CellPicturesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "cell_pictures_test.moc"
