// The grid's two layout items: 显示民俗节日 (the folk days on the lower line,
// off by default) and 每周从星期一开始 (the week from Monday): what the grid
// draws with each ticked and unticked, and that each is kept in the store.
#include <QAction>
#include <QFile>
#include <QList>
#include <QTest>
#include <utility>

#include "core/date_arithmetic.h"
#include "main_window/calendar_controls.h"
#include "main_window/main_window.h"
#include "main_window/script_preference.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"
#include "tests/calendar/calendar_window.h"

namespace {

// SameCells: the cells of `a` and `b` are identical but for those listed.
bool SameCellsBut(const QImage& a, const QImage& b, const QList<int>& except) {
  for (int cell = 0; cell < 42; ++cell) {
    if (except.contains(cell)) continue;
    const QRect r = CellRect(cell);
    if (a.copy(r) != b.copy(r)) return false;
  }
  return true;
}

// Written: the cell has a day number (some ink in its number area).
bool Written(const QImage& board, int cell) {
  return HasInk(board, NumberArea(cell), kBlack) || HasInk(board, NumberArea(cell), kRed) ||
         HasInk(board, NumberArea(cell), kBlue) || HasInk(board, NumberArea(cell), kBlack, kFill) ||
         HasInk(board, NumberArea(cell), kRed, kFill) || HasInk(board, NumberArea(cell), kBlue, kFill);
}

int LabelColumn(const char* name) {
  QWidget* label = MainControl(QString::fromUtf8(name));
  return (label->x() - calendarControls.dateBoard->x()) / appState.cellWidth;
}

// The grid, its fill and the panel agree on the selected day.
void CheckSelection(int year, int month, int day) {
  QCOMPARE(YearOf(appState.selectedDate), year);
  QCOMPARE(MonthOf(appState.selectedDate), month);
  QCOMPARE(DayOf(appState.selectedDate), day);
  QCOMPARE(appState.highlightDay, day);
  QCOMPARE(Board().pixelColor(CellRect(DayCell(day)).bottomLeft()), kFill);
}

// InkColumns: the first and last columns of the line of the officer and the
// lower line in cell `cell` that hold text in one of the colours, or
// (-1, -1) when none does.
std::pair<int, int> InkColumns(const QImage& board, int cell, const QList<QColor>& colours) {
  const QRect line = LowerLineArea(cell);
  const QRect r = CellRect(cell);
  int first = -1, last = -1;
  for (int x = r.left(); x <= r.right(); ++x) {
    for (const QColor& colour : colours) {
      if (!HasInk(board, QRect(x, line.top(), 1, line.height()), colour)) continue;
      if (first < 0) first = x;
      last = x;
    }
  }
  return {first, last};
}

}  // namespace

class FolkDaysAndWeeksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { RemoveUserSettings(); }
  void cleanup() {
    CloseCalendar();
    RemoveUserSettings();
  }

  // 除夕 on the last day of a 29-day (2026) and a 30-day (2024) twelfth
  // month, with 小年 and 南方小年 before it, written in red where the lunar
  // day stood; every other cell as without the item, and unticking it gives
  // back the grid pixel for pixel.
  void folkDaysOnRequest() {
    OpenCalendar(MakeDate(2026, 2, 1, 9, 0, 0));
    QVERIFY(!calendarControls.folkDaysItem->isChecked());
    const QImage plain = Board();
    for (int day : {10, 11, 16}) QVERIFY2(!HasInk(plain, LowerLineArea(DayCell(day)), kRed), qPrintable(QString::number(day)));

    RunSteps(QStringLiteral("ms"));
    QVERIFY(calendarControls.folkDaysItem->isChecked());
    const QImage folk = Board();
    for (int day : {10, 11, 16}) QVERIFY2(HasInk(folk, LowerLineArea(DayCell(day)), kRed), qPrintable(QString::number(day)));
    QVERIFY(SameCellsBut(plain, folk, {DayCell(10), DayCell(11), DayCell(16)}));

    RunSteps(QStringLiteral("y:2024"));  // 2024-02-09 is 三十, 除夕 of a 30-day 腊月
    QCOMPARE(appState.viewMonth, 2);
    const QImage folk2024 = Board();
    QVERIFY(HasInk(folk2024, LowerLineArea(DayCell(9)), kRed));
    QVERIFY(!HasInk(folk2024, LowerLineArea(DayCell(8)), kRed));  // 廿九 is no 除夕 there
    RunSteps(QStringLiteral("ms"));
    QVERIFY(!HasInk(Board(), LowerLineArea(DayCell(9)), kRed));

    RunSteps(QStringLiteral("y:2026"));
    QCOMPARE(Board(), plain);
  }

  // With the officers shown, the lower line moves left beside the officer;
  // a four-character folk day (南方小年 on 2026-02-11) is written smaller so
  // that it ends before the officer, in either script, and a three-character
  // one (情人节 on the 14th) keeps its room as it is.
  void folkDayBesideOfficer_data() {
    QTest::addColumn<int>("script");
    QTest::addColumn<int>("day");
    QTest::newRow("南方小年, simplified") << int(Script::Simplified) << 11;
    QTest::newRow("南方小年, traditional") << int(Script::Traditional) << 11;
    QTest::newRow("情人节, simplified") << int(Script::Simplified) << 14;
  }
  void folkDayBesideOfficer() {
    QFETCH(int, script);
    QFETCH(int, day);
    OpenCalendar(MakeDate(2026, 2, 1, 9, 0, 0));
    ChooseWindowScript(static_cast<Script>(script));
    RunSteps(QStringLiteral("ms yj"));
    const QImage board = Board();
    const int cell = DayCell(day);
    const auto [lineLeft, lineRight] = InkColumns(board, cell, {kRed});
    const auto [officerLeft, officerRight] = InkColumns(board, cell, {kBlack, kOrange});
    QVERIFY(lineLeft > CellRect(cell).left());
    QVERIFY(officerLeft >= 0);
    QVERIFY2(lineRight < officerLeft, qPrintable(QStringLiteral("the lower line ends at %1, the officer starts at %2")
                                                     .arg(lineRight - CellRect(cell).left())
                                                     .arg(officerLeft - CellRect(cell).left())));
    QVERIFY(officerRight < CellRect(cell).right());
    ChooseWindowScript(Script::Simplified);
  }

  // The item is kept as ms: off unless 1 is stored.
  void folkDaysKept() {
    OpenCalendar();
    RunSteps(QStringLiteral("ms"));
    OpenCalendar();
    QVERIFY(calendarControls.folkDaysItem->isChecked());
    RunSteps(QStringLiteral("ms"));
    OpenCalendar();
    QVERIFY(!calendarControls.folkDaysItem->isChecked());
  }

  // Monday first: March 2026 starts on a Sunday, which then stands in the
  // last column, so its 31 days need the sixth row; the heads follow, and
  // unticking gives back the Sunday-first grid pixel for pixel.
  void mondayFirstLayout() {
    OpenCalendar(MakeDate(2026, 3, 15, 9, 0, 0));
    QVERIFY(!calendarControls.mondayFirstItem->isChecked());
    const QImage sundayFirst = Board();
    QCOMPARE(LabelColumn("星期日"), 0);
    QVERIFY(Written(sundayFirst, 0));

    RunSteps(QStringLiteral("zy"));
    QVERIFY(calendarControls.mondayFirstItem->isChecked());
    QCOMPARE(LabelColumn("星期一"), 0);
    QCOMPARE(LabelColumn("星期六"), 5);
    QCOMPARE(LabelColumn("星期日"), 6);
    const QImage board = Board();
    for (int cell = 0; cell < 6; ++cell) QVERIFY2(!Written(board, cell), qPrintable(QString::number(cell)));
    QCOMPARE(DayCell(1), 6);
    QVERIFY(HasInk(board, NumberArea(6), kRed));   // the 1st, a Sunday, in red
    QVERIFY(HasInk(board, NumberArea(12), kBlue)); // the 7th, a Saturday
    QCOMPARE(DayCell(31), 36);                     // the sixth row
    QVERIFY(Written(board, 36));
    QVERIFY(!Written(board, 37));
    CheckSelection(2026, 3, 15);

    RunSteps(QStringLiteral("zy"));
    QCOMPARE(LabelColumn("星期日"), 0);
    QCOMPARE(Board(), sundayFirst);
  }

  // Clicks, keys and the wheel on the Monday layout select the days under
  // the pointer and the days the keys name (↑ ↓ a week), the fill following.
  void mondayFirstSelection_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("date");
    QTest::newRow("a click on the first cell of the sixth row") << "cell:35" << "2026-03-30";
    QTest::newRow("a click on the Sunday the 1st, last column") << "cell:6" << "2026-03-01";
    QTest::newRow("a click before the 1st selects nothing") << "cell:3" << "2026-03-15";
    QTest::newRow("↑ a week") << "key:Up" << "2026-03-08";
    QTest::newRow("↓ a week into the sixth row") << "d:24 key:Down" << "2026-03-31";
    QTest::newRow("← from Monday to the Sunday a row up") << "d:2 key:Left" << "2026-03-01";
    QTest::newRow("→ from Sunday to the next row's Monday") << "d:8 key:Right" << "2026-03-09";
    QTest::newRow("↓ out of the month") << "d:31 key:Down" << "2026-04-07";
    QTest::newRow("the wheel to the next month") << "wheel:-120" << "2026-04-15";
    QTest::newRow("0100-01, a Friday 1st") << "y:100 m:1 d:1 key:Right" << "0100-01-02";
    QTest::newRow("9999-12, the last day") << "y:9999 m:12 d:28 key:Down" << "9999-12-31";
  }
  void mondayFirstSelection() {
    QFETCH(QString, steps);
    QFETCH(QString, date);
    OpenCalendar(MakeDate(2026, 3, 15, 9, 0, 0));
    RunSteps(QStringLiteral("zy ") + steps);
    const QStringList ymd = date.split(QLatin1Char('-'));
    CheckSelection(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
    RunSteps(QStringLiteral("zy"));  // back to Sunday first, the store as before
  }

  // The first and last months of the range, Monday first: the 1st of
  // 0100-01 (a Friday) in column 4, 9999-12-31 (a Friday) in cell 32.
  void mondayFirstAtTheEnds() {
    OpenCalendar(MakeDate(2026, 3, 15, 9, 0, 0));
    RunSteps(QStringLiteral("zy y:100 m:1 d:1"));
    QCOMPARE(DayCell(1), 4);
    QVERIFY(!Written(Board(), 3));
    QVERIFY(Written(Board(), 4));
    RunSteps(QStringLiteral("y:9999 m:12 d:31"));
    QCOMPARE(DayCell(31), 32);
    QVERIFY(Written(Board(), 32));
    QVERIFY(!Written(Board(), 33));
    CheckSelection(9999, 12, 31);
    RunSteps(QStringLiteral("zy"));
  }

  // The tooltip names the ISO week, with its year where that is not the
  // day's, in both layouts.
  void isoWeekInTheTooltip_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("2020-12-31, week 53") << "y:2020 m:12 d:1" << 31 << QStringLiteral("2020年12月31日 星期四 第53周");
    QTest::newRow("2021-01-03, week 53 of 2020") << "y:2021 m:1 d:1" << 3
                                                 << QStringLiteral("2021年1月3日 星期日 2020年第53周");
    QTest::newRow("2024-12-30, week 1 of 2025") << "y:2024 m:12 d:1" << 30
                                                << QStringLiteral("2024年12月30日 星期一 2025年第1周");
    QTest::newRow("Monday first: 2021-01-03") << "zy y:2021 m:1 d:1" << 3
                                              << QStringLiteral("2021年1月3日 星期日 2020年第53周");
  }
  void isoWeekInTheTooltip() {
    QFETCH(QString, steps);
    QFETCH(int, day);
    QFETCH(QString, firstLine);
    OpenCalendar();
    RunSteps(steps);
    const QPoint at = CellRect(DayCell(day)).center();
    QCOMPARE(GridCellToolTip(at.x(), at.y(), nullptr).section(QLatin1Char('\n'), 0, 0), firstLine);
    if (calendarControls.mondayFirstItem->isChecked()) RunSteps(QStringLiteral("zy"));
  }

  // The item is kept as zy: off unless 1 is stored; the heads are placed
  // from the store at start.
  void mondayFirstKept() {
    OpenCalendar();
    RunSteps(QStringLiteral("zy"));
    OpenCalendar();
    QVERIFY(calendarControls.mondayFirstItem->isChecked());
    QCOMPARE(LabelColumn("星期日"), 6);
    RunSteps(QStringLiteral("zy"));
    OpenCalendar();
    QVERIFY(!calendarControls.mondayFirstItem->isChecked());
    QCOMPARE(LabelColumn("星期日"), 0);
  }
};

int RunFolkDaysAndWeeksTests(int argc, char** argv) {
  FolkDaysAndWeeksTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "folk_days_and_weeks_test.moc"
