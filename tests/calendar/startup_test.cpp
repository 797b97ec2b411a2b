// Start-up: today's month drawn and described once, the grid laid out over
// its board, and the handlers silent while the fields are written.
#include <QDate>
#include <QTest>

#include "runtime/app_state.h"
#include "core/branch_list.h"
#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"
#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
#include "main_window/calendar_controls.h"
#include "month_view/test_seam.h"
#include "month_view/month_view.h"
#include "runtime/control_text.h"
#include "runtime/number_box.h"
#include "tests/calendar/calendar_window.h"

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { CloseCalendar(); }

  // Lines once, cells cleared once, the month drawn once, the panel filled
  // once: the five field writes of start-up draw nothing themselves.
  void drawsEachThingOnce() {
    OpenCalendar();
    QCOMPARE(testSeamCounts.layoutGrid, 1);
    QCOMPARE(testSeamCounts.clearGridCells, 1);
    QCOMPARE(testSeamCounts.drawMonthGrid, 1);
    QCOMPARE(testSeamCounts.drawGridCell, 0);
    QCOMPARE(testSeamCounts.refreshInfoPanel, 1);
    QCOMPARE(appState.startupGuard, 0);
    QCOMPARE(appState.dayFromGridClick, 0);
  }

  // Start-up copies the core's fixed tables into the record whole, and the
  // exit release empties every text again.
  void programTablesAreTheCoresAndReleaseEmptiesThem() {
    OpenCalendar();
    for (int k = 0; k < kLunarYearRows; ++k) QCOMPARE(appState.lunarYearTable[k], std::string(LunarYearRowText(k)));
    for (int k = 0; k < kBranchCount; ++k) QCOMPARE(appState.branchList[k], std::string(kBranchCycle[k]));
    for (int k = 0; k < kOfficerCount; ++k) {
      QCOMPARE(appState.DayOfficerTable[k], OfficerName(k));
      QCOMPARE(appState.DailyAdviceTable[k], OfficerAdvice(k));
    }
    QVERIFY(!appState.panelYearText.empty());
    ReleaseAppState();
    QVERIFY(appState.lunarYearTable[0].empty());
    QVERIFY(appState.DailyAdviceTable[11].empty());
    QVERIFY(appState.panelYearText.empty());
    QVERIFY(appState.yearPair.empty());
    QCOMPARE(appState.selectedDate, 0.0);
  }

  void showsTodayFullyDescribed() {
    const QDate before = QDate::currentDate();
    OpenCalendar();
    const QDate after = QDate::currentDate();
    const QDate shown(Text("年编辑框").toInt(), Text("月编辑框").toInt(), Text("日编辑框").toInt());
    QVERIFY(shown == before || shown == after);
    QCOMPARE(Text("时编辑框").toInt(), HourOf(appState.selectedDate));
    QCOMPARE(appState.viewYear, shown.year());
    QCOMPARE(appState.viewMonth, shown.month());
    QCOMPARE(appState.highlightDay, shown.day());
    QVERIFY(Text("标签1").startsWith(QStringLiteral("公元") + shown.toString(Qt::ISODate)));
    QCOMPARE(Text("节气编辑框").isEmpty(), false);
    QVERIFY(!Text("节气时间标签").isEmpty());
    if (shown.year() >= 1901 && shown.year() <= 2048) {
      QVERIFY(!Text("标签2").isEmpty());
      QVERIFY(!Text("标签3").isEmpty());
      QVERIFY(!Text("属相签").isEmpty());
    }
    // Until the first selection 编辑框1 keeps the description text.
    QCOMPARE(Text("编辑框1"), DescriptionText());
    // Today's cell carries the fill.
    QCOMPARE(Board().pixelColor(CellRect(DayCell(shown.day())).bottomLeft()),
             QColor(180, 180, 255));
  }

  // 421 x 241 gives 60 x 40 cells; lines at x = 0..420 and y = 0..240;
  // the weekday labels over the columns, keeping their top and size.
  void laysOutTheGrid() {
    OpenCalendar();
    QCOMPARE(appState.gridColumns, 7);
    QCOMPARE(appState.gridRows, 6);
    QCOMPARE(appState.cellWidth, 60);
    QCOMPARE(appState.cellHeight, 40);
    static const char* const kWeekdays[7] = {"星期日", "星期一", "星期二", "星期三",
                                             "星期四", "星期五", "星期六"};
    for (int k = 0; k < 7; ++k) {
      QWidget* label = MainControl(QString::fromUtf8(kWeekdays[k]));
      QCOMPARE(label->geometry(), QRect(8 + 60 * k, 140, 61, 24));
    }
    const QImage board = Board();
    const QColor silver(192, 192, 192);
    for (int k = 0; k <= 7; ++k) QCOMPARE(board.pixelColor(60 * k, 39 + 40 * (k % 6)), silver);
    for (int k = 0; k <= 6; ++k) QCOMPARE(board.pixelColor(30 + 60 * (k % 7), 40 * k), silver);
  }

  // The created event with the start-up guard: a field written while it is
  // set redraws nothing.
  void guardSilencesTheFields() {
    OpenCalendar();
    const TestSeamCounts counted = testSeamCounts;
    appState.startupGuard = 1;
    calendarControls.monthField->SetText(QStringLiteral("3"));
    calendarControls.dayField->SetText(QStringLiteral("9"));
    calendarControls.hourField->SetText(QStringLiteral("9"));
    appState.startupGuard = 0;
    QCOMPARE(testSeamCounts.drawMonthGrid, counted.drawMonthGrid);
    QCOMPARE(testSeamCounts.refreshInfoPanel, counted.refreshInfoPanel);
    QCOMPARE(testSeamCounts.drawGridCell, counted.drawGridCell);
  }
};

int RunStartupTests(int argc, char** argv) {
  StartupTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "startup_test.moc"
