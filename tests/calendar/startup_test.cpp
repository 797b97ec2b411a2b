// Start-up: today's month drawn and described once, the grid laid out over
// its board, and the handlers silent while the fields are written.
#include <QTest>

#include "runtime/app_state.h"
#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"
#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
#include "main_window/calendar_controls.h"
#include "month_view/test_seam.h"
#include "month_view/month_view.h"
#include "runtime/control_text.h"
#include "runtime/number_box.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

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

  // Start-up fills the record's fixed tables whole and in order, and the exit
  // release empties every text again. The expected values are the
  // calendar's own facts: the branches name the lunar months from 寅 (month
  // 1) to 丑 (month 12); the officers follow one another 建 除 满 平 定 执 破 危
  // 成 收 开 闭, and 执 is the day for catching and hunting; the lunar year
  // table runs 1881 to 2060, one row a year.
  void programTablesAreFilledWholeAndReleaseEmptiesThem() {
    OpenCalendar();
    const QStringList branches = QStringLiteral("寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑").split(QLatin1Char(' '));
    const QStringList officers = QStringLiteral("建 除 满 平 定 执 破 危 成 收 开 闭").split(QLatin1Char(' '));
    for (int k = 0; k < 12; ++k) {
      QCOMPARE(QString::fromStdString(appState.branchList[k]), branches[k]);
      QCOMPARE(QString::fromStdString(appState.DayOfficerTable[k]), officers[k]);
      QVERIFY2(QString::fromStdString(appState.DailyAdviceTable[k]).startsWith(QStringLiteral("宜 ")),
               qPrintable(officers[k]));
    }
    QCOMPARE(QString::fromStdString(appState.DailyAdviceTable[5]), QStringLiteral("宜 捕捉、攻猎、取物"));
    for (int k = 0; k < kLunarYearRows; ++k) {
      const QString row = QString::fromStdString(appState.lunarYearTable[k]);
      QCOMPARE(row.size(), 20);
      QCOMPARE(row.left(4).toInt(), 1881 + k);
    }
    // Lunar 1881 begins on 30 January 1881, the table's first day; lunar 2060
    // on 2 February 2060. Lunar 2006 begins on 29 January 2006; its months
    // have 30 29 30 29 30 29 30 days, then the leap month 7 of 29 days, then
    // 30 30 29 30 30 (code 1: 30 days, 0: 29, 8: 30 and a leap month of 29).
    QCOMPARE(appState.lunarYearTable[0].substr(0, 8), std::string("18810130"));
    QCOMPARE(appState.lunarYearTable[2006 - 1881], std::string("20060129101010811011"));
    QCOMPARE(appState.lunarYearTable[kLunarYearRows - 1].substr(0, 8), std::string("20600202"));
    QVERIFY(!appState.panelYearText.empty());
    ReleaseAppState();
    QVERIFY(appState.lunarYearTable[0].empty());
    QVERIFY(appState.DailyAdviceTable[11].empty());
    QVERIFY(appState.panelYearText.empty());
    QVERIFY(appState.yearPair.empty());
    QCOMPARE(appState.selectedDate, 0.0);
  }

  // The window starts at the clock's moment, fully described: fields, panel,
  // term line, the grid with the day's cell filled, and the program's
  // description in the advice box until the first selection.
  // 2024-02-10 is a Saturday, lunar new year's day of 甲辰 (the Dragon), a
  // 甲辰 day (1949-10-01 was 甲子) in the 丙寅 month (立春 fell on 4 February);
  // 08:05 is the 辰 double hour, 戊辰 on a 甲 day. 2050-10-01, a Saturday,
  // lies past the years that show pairs, the animal and the lunar line.
  void showsTheClocksMomentDescribed_data() {
    QTest::addColumn<DateValue>("now");
    QTest::addColumn<QString>("fields");  // year month day hour minute
    QTest::addColumn<QString>("dateText");
    QTest::addColumn<QString>("lunarText");
    QTest::addColumn<QString>("pairsText");
    QTest::addColumn<QString>("zodiac");
    QTest::addColumn<QString>("weekText");
    QTest::addColumn<QString>("term");      // 节气编辑框
    QTest::addColumn<QString>("termDay");   // the day of its moment, on 节气时间标签
    QTest::addColumn<QString>("termName");  // and its name
    QTest::newRow("lunar new year 2024, in the almanac years")
        << MakeDate(2024, 2, 10, 8, 5, 0) << "2024 2 10 8 5" << "公元2024-02-10 08:05:00"
        << "二○二四年 正月 初一 辰时" << QString(13, QLatin1Char(' ')) + QStringLiteral("甲辰年   丙寅月   甲辰日   戊辰时")
        << "龙" << "  宝瓶座  星期六" << "1" << "2024-02-04" << "立春";
    QTest::newRow("2050-10-01, past the almanac years")
        << MakeDate(2050, 10, 1, 23, 59, 0) << "2050 10 1 23 59" << "公元2050-10-01 23:59:00"
        << "" << "" << "" << "  天秤座  星期六" << "17" << "2050-10-08" << "寒露";
  }
  void showsTheClocksMomentDescribed() {
    QFETCH(DateValue, now);
    QFETCH(QString, fields);
    QFETCH(QString, dateText);
    QFETCH(QString, lunarText);
    QFETCH(QString, pairsText);
    QFETCH(QString, zodiac);
    QFETCH(QString, weekText);
    QFETCH(QString, term);
    QFETCH(QString, termDay);
    QFETCH(QString, termName);
    OpenCalendar(now);
    QCOMPARE(QStringList({Text("年编辑框"), Text("月编辑框"), Text("日编辑框"), Text("时编辑框"), Text("分编辑框")})
                 .join(QLatin1Char(' ')),
             fields);
    QCOMPARE(appState.viewYear, YearOf(now));
    QCOMPARE(appState.viewMonth, MonthOf(now));
    QCOMPARE(appState.highlightDay, DayOf(now));
    QCOMPARE(Text("标签1"), dateText);
    QCOMPARE(Text("标签2"), lunarText);
    QCOMPARE(Text("标签3"), pairsText);
    QCOMPARE(Text("属相签"), zodiac);
    QCOMPARE(Text("标签4"), weekText);
    QCOMPARE(Text("节气编辑框"), term);
    QVERIFY2(Text("节气时间标签").startsWith(termDay + QLatin1Char(' ')), qPrintable(Text("节气时间标签")));
    QVERIFY2(Text("节气时间标签").endsWith(QLatin1Char(' ') + termName), qPrintable(Text("节气时间标签")));
    QCOMPARE(Text("编辑框1"), DescriptionText());
    QCOMPARE(Board().pixelColor(CellRect(DayCell(DayOf(now))).bottomLeft()), kFill);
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
    for (int k = 0; k <= 7; ++k) QCOMPARE(board.pixelColor(60 * k, 39 + 40 * (k % 6)), kSilver);
    for (int k = 0; k <= 6; ++k) QCOMPARE(board.pixelColor(30 + 60 * (k % 7), 40 * k), kSilver);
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
