// The keyboard and the mouse wheel on the month grid: each key sequence
// leaves the panel, the entry fields, the grid, its fill and the advice on
// one date, as a click or typing does.
//
// Reference dates of 2006 (Beijing time): 七月初一 is 25 July (30 days),
// 闰七月初一 24 August (29 days), 八月初一 22 September; 七月十五 2007 is
// 27 August 2007; lunar 0100-01-01 is 27 January 100.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "month_view/test_seam.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"
#include "tests/calendar/august_2006_fixture.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

const QString kSkip = QStringLiteral("*");

QString Fields() {
  const CalendarControls& c = calendarControls;
  return QStringLiteral("%1 %2 %3%4")
      .arg(c.yearField->Text(), c.monthField->Text(), c.dayField->Text(),
           IsTicked(c.lunarMode) && c.leapMonthBox->isChecked() ? QStringLiteral(" 闰") : QString());
}

// Grid, fill and advice agree with the panel's date.
void CheckAgreement() {
  QCOMPARE(appState.viewYear, YearOf(appState.selectedDate));
  QCOMPARE(appState.viewMonth, MonthOf(appState.selectedDate));
  QCOMPARE(appState.highlightDay, DayOf(appState.selectedDate));
  QCOMPARE(Board().pixelColor(CellRect(DayCell(appState.highlightDay)).bottomLeft()), kFill);
  QCOMPARE(Text("编辑框1"), QString::fromUtf8(DescribeDay(appState.selectedDate).advice));
}

}  // namespace

class NavigationTest : public August2006Fixture {
  Q_OBJECT

 private slots:
  // Every row starts from 2006-08-15 10:30, Gregorian.
  void keysAndWheel_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("date");    // the start of 标签1
    QTest::addColumn<QString>("fields");  // year, month and day fields (and 闰 in lunar mode)
    QTest::addColumn<QString>("lunar");   // 标签2, or * for any

    auto row = [](const char* name, const char* steps, const char* date, const char* fields,
                  const char* lunar = "*") {
      QTest::newRow(name) << QString::fromUtf8(steps) << QString::fromUtf8(date) << QString::fromUtf8(fields)
                          << QString::fromUtf8(lunar);
    };
    row("→ a day", "key:Right", "2006-08-16", "2006 8 16", "二○○六年 七月 廿三 巳时");
    row("← a day", "key:Left", "2006-08-14", "2006 8 14");
    row("↓ a week", "key:Down", "2006-08-22", "2006 8 22");
    row("↑ a week", "key:Up", "2006-08-08", "2006 8 8");
    row("← out of the month shows July", "d:1 key:Left", "2006-07-31", "2006 7 31");
    row("↓ out of the month shows September", "d:29 key:Down", "2006-09-05", "2006 9 5");
    row("→ over the turn of the year", "m:12 d:31 key:Right", "2007-01-01", "2007 1 1");
    row("↑ back over the turn of the year", "y:2007 m:1 d:3 key:Up", "2006-12-27", "2006 12 27");
    row("Page Down", "key:PgDn", "2006-09-15", "2006 9 15");
    row("Page Up over the turn of the year", "m:1 key:PgUp", "2005-12-15", "2005 12 15");
    row("Page Down holds 31 January to 28 February", "m:1 d:31 key:PgDn", "2006-02-28", "2006 2 28");
    row("Page Down holds 31 January 2004 to the 29th", "y:2004 m:1 d:31 key:PgDn", "2004-02-29", "2004 2 29");
    row("two Page Downs from 31 January", "m:1 d:31 key:PgDn key:PgDn", "2006-03-28", "2006 3 28");
    row("Ctrl+Page Down a year", "key:C-PgDn", "2007-08-15", "2007 8 15");
    row("Ctrl+Page Up from 29 February 2004", "y:2004 m:2 d:29 key:C-PgUp", "2003-02-28", "2003 2 28");
    row("← on 0100-01-01 stays", "y:100 m:1 d:1 key:Left", "0100-01-01", "100 1 1");
    row("Page Up in January 100 stops on the first day", "y:100 m:1 d:20 key:PgUp", "0100-01-01", "100 1 1");
    row("Ctrl+Page Up in year 100", "y:100 m:6 d:20 key:C-PgUp", "0100-01-01", "100 1 1");
    row("→ on 9999-12-31 stays", "y:9999 m:12 d:31 key:Right", "9999-12-31", "9999 12 31");
    row("Page Down in December 9999 stops on the last day", "y:9999 m:12 d:5 key:PgDn", "9999-12-31", "9999 12 31");
    row("↓ in the last week of 9999", "y:9999 m:12 d:28 key:Down", "9999-12-31", "9999 12 31");
    row("Ctrl+Page Down in 9999", "y:9999 m:3 d:5 key:C-PgDn", "9999-12-31", "9999 12 31");
    row("→ → ← ends a day on", "key:Right key:Right key:Left", "2006-08-16", "2006 8 16");

    row("lunar: → a day", "lunar m:7 d:15 key:Right", "2006-08-09", "2006 7 16", "二○○六年 七月 十六 巳时");
    row("lunar: → into the leap month", "lunar m:7 d:30 key:Right", "2006-08-24", "2006 7 1 闰",
        "二○○六年 闰七月 初一 巳时");
    row("lunar: Page Down reaches the leap month", "lunar m:7 d:15 key:PgDn", "2006-09-07", "2006 7 15 闰",
        "二○○六年 闰七月 十五 巳时");
    row("lunar: and then month 8", "lunar m:7 d:15 key:PgDn key:PgDn", "2006-10-06", "2006 8 15",
        "二○○六年 八月 十五 巳时");
    row("lunar: Page Up from the leap month", "lunar L3 m:7 d:15 key:PgUp", "2006-08-08", "2006 7 15",
        "二○○六年 七月 十五 巳时");
    row("lunar: day 30 held to the leap month's 29", "lunar m:7 d:30 key:PgDn", "2006-09-21", "2006 7 29 闰",
        "二○○六年 闰七月 廿九 巳时");
    row("lunar: Ctrl+Page Down to a year without the leap month", "lunar L3 m:7 d:15 key:C-PgDn", "2007-08-27",
        "2007 7 15", "二○○七年 七月 十五 巳时");
    row("lunar: ← on lunar 0100-01-01 stays", "lunar y:100 m:1 d:1 key:Left", "0100-01-27", "100 1 1");
    row("lunar: wheel back a lunar month", "lunar m:8 d:15 wheel:120", "2006-09-07", "2006 7 15 闰");

    row("wheel: a notch back is the month before", "wheel:120", "2006-07-15", "2006 7 15");
    row("wheel: a notch forward", "wheel:-120", "2006-09-15", "2006 9 15");
    row("wheel: three notches", "wheel:-120*3", "2006-11-15", "2006 11 15");
    row("wheel: 31 January held to February", "m:1 d:31 wheel:-120", "2006-02-28", "2006 2 28");
    row("wheel: eight small steps make one notch", "wheel:15*8", "2006-07-15", "2006 7 15");
    row("wheel: seven small steps make none", "wheel:15*7", "2006-08-15", "2006 8 15");
    row("wheel: fifteen small steps one notch", "wheel:15*15", "2006-07-15", "2006 7 15");
    row("wheel: a turn back drops the part gathered", "wheel:60 wheel:-60 wheel:60", "2006-08-15", "2006 8 15");
    row("wheel: a long touchpad swipe is one month", "swipe:-900", "2006-09-15", "2006 9 15");
    row("wheel: two swipes two months", "swipe:-900 swipe:-900", "2006-10-15", "2006 10 15");
    row("wheel: in December 9999", "y:9999 m:12 d:5 wheel:-120", "9999-12-31", "9999 12 31");
  }
  void keysAndWheel() {
    QFETCH(QString, steps);
    QFETCH(QString, date);
    QFETCH(QString, fields);
    QFETCH(QString, lunar);
    RunSteps(steps);
    QVERIFY2(Text("标签1").startsWith(QStringLiteral("公元") + date), qPrintable(Text("标签1")));
    QCOMPARE(Fields(), fields);
    if (lunar != kSkip) QCOMPARE(Text("标签2"), lunar);
    CheckAgreement();
  }

  // Home selects the day of the window's clock, in both modes; the time
  // fields are kept. The clock stands at 2033-12-22 21:05, the first day of
  // lunar 2033's leap month 11.
  void homeIsToday_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("fields");  // year, month and day fields (and 闰 in lunar mode)
    QTest::newRow("Gregorian") << "y:1990 key:Home" << "2033 12 22";
    QTest::newRow("lunar") << "lunar y:1990 key:Home" << "2033 11 1 闰";
  }
  void homeIsToday() {
    QFETCH(QString, steps);
    QFETCH(QString, fields);
    StopWindowClockAt(MakeDate(2033, 12, 22, 21, 5, 0));
    RunSteps(steps);
    QCOMPARE(Text("标签1"), QStringLiteral("公元2033-12-22 10:30:00"));
    QCOMPARE(Fields(), fields);
    QCOMPARE(Text("时编辑框"), QStringLiteral("10"));
    QCOMPARE(Text("分编辑框"), QStringLiteral("30"));
    CheckAgreement();
  }

  // A key that changes the month redraws once and refreshes the panel once;
  // a key inside the month moves the fill over two cells, as a typed day.
  void whatAKeyRedraws() {
    TestSeamCounts before = testSeamCounts;
    RunSteps(QStringLiteral("key:PgDn"));
    QCOMPARE(testSeamCounts.drawMonthGrid, before.drawMonthGrid + 1);
    QCOMPARE(testSeamCounts.refreshInfoPanel, before.refreshInfoPanel + 1);
    before = testSeamCounts;
    RunSteps(QStringLiteral("key:Right"));
    QCOMPARE(testSeamCounts.drawMonthGrid, before.drawMonthGrid);
    QCOMPARE(testSeamCounts.drawGridCell, before.drawGridCell + 2);
    QCOMPARE(testSeamCounts.refreshInfoPanel, before.refreshInfoPanel + 1);
  }

  // A click on the grid gives it the focus, Tab reaches it, and the focused
  // grid shows a frame; the entry boxes keep their own keys.
  void focus() {
    QWidget* window = calendarControls.window;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    DrawingBoard* grid = calendarControls.dateBoard;
    calendarControls.yearField->setFocus();
    QVERIFY(!grid->hasFocus());
    const QImage unfocused = grid->grab().toImage();

    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, grid->geometry().topLeft() + CellRect(DayCell(17)).center());
    QVERIFY(grid->hasFocus());
    QVERIFY(Text("标签1").startsWith(QStringLiteral("公元2006-08-17")));
    const QImage focused = grid->grab().toImage();
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    QCOMPARE(focused.pixelColor(0, 100), highlight);
    QCOMPARE(focused.pixelColor(200, grid->height() - 1), highlight);
    QVERIFY(unfocused.pixelColor(0, 100) != highlight);
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    QVERIFY(Text("标签1").startsWith(QStringLiteral("公元2006-08-18")));

    // Tab from the year box comes round to the grid.
    calendarControls.yearField->setFocus();
    for (int i = 0; i < 40 && !grid->hasFocus(); ++i) QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    QVERIFY(grid->hasFocus());

    // In the day box ↑ is the box's own step, ← moves its cursor.
    calendarControls.dayField->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_Up);
    QCOMPARE(Text("日编辑框"), QStringLiteral("19"));
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    QVERIFY(Text("标签1").startsWith(QStringLiteral("公元2006-08-19")));
  }

  // The fault of a month change that cuts the day: the advice box describes
  // the day the panel describes; a day without advice empties it.
  void adviceFollowsTheSelectedDay_data() {
    QTest::addColumn<QString>("steps");
    QTest::newRow("31 typed, then month 4") << "d:31 m:4";
    QTest::newRow("a month typed after a click") << "c:17 m:9";
    QTest::newRow("a year typed") << "c:17 y:2010";
    QTest::newRow("lunar: a day typed") << "c:17 lunar d:3";
    QTest::newRow("a year without advice") << "c:17 y:2050";
  }
  void adviceFollowsTheSelectedDay() {
    QFETCH(QString, steps);
    RunSteps(steps);
    CheckAgreement();
  }
};

int RunNavigationTests(int argc, char** argv) {
  NavigationTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "navigation_test.moc"
