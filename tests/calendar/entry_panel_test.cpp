// Typing, clicking and switching modes in the real window, with the panel,
// the fields, the fill and the solar-term line that follow.
//
// Reference dates of 2006 (Beijing time): 七月初一 is 25 July, 闰七月初一
// 24 August (29 days), 八月初一 22 September, 中秋 (八月十五) 6 October;
// 立秋 falls on 8 August and 白露 on 8 September, inside the leap month.
// 15 August 2006 is a Tuesday, a 丙子 day (1 January 2000 was 戊午).
#include <QAbstractButton>
#include <QTest>

#include "runtime/app_state.h"
#include "core/date_arithmetic.h"
#include "almanac/day_officer_name.h"
#include "core/day_officers.h"
#include "main_window/main_window.h"
#include "main_window/calendar_controls.h"
#include "month_view/test_seam.h"
#include "runtime/control_text.h"
#include "runtime/number_box.h"
#include "tests/calendar/august_2006_fixture.h"
#include "tests/calendar/calendar_window.h"
#include "tests/calendar/grid_colours.h"

namespace {

const QString kSkip = QStringLiteral("*");

void CompareUnlessSkipped(const QString& actual, const QString& expected, const char* what) {
  if (expected != kSkip) QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1: %2").arg(QString::fromUtf8(what), actual)));
}

QString Pairs(const char* text) { return QString(13, QLatin1Char(' ')) + QString::fromUtf8(text); }

}  // namespace

class EntryPanelTest : public August2006Fixture {
  Q_OBJECT

 private slots:
  // What the user types and clicks, and where the panel, the fields, the fill
  // and the grid end up. Every row starts from 2006-08-15 10:30, Gregorian.
  void typedSequences_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("dateText");   // 标签1
    QTest::addColumn<QString>("lunarText");  // 标签2
    QTest::addColumn<QString>("weekText");   // 标签4
    QTest::addColumn<QString>("dayField");
    QTest::addColumn<QString>("gridMonth");  // viewYear-viewMonth
    QTest::addColumn<int>("fillDay");

    QTest::newRow("the start") << "" << "公元2006-08-15 10:30:00" << "二○○六年 七月 廿二 巳时"
                               << "  狮子座  星期二" << "15" << "2006-8" << 15;
    QTest::newRow("a day of the leap month") << "d:24" << "公元2006-08-24 10:30:00"
                                             << "二○○六年 闰七月 初一 巳时" << "  处女座  星期四" << "24" << "2006-8" << 24;
    QTest::newRow("month 4 clamps day 31 to 30 (nested write)")
        << "d:31 m:4" << "公元2006-04-30 10:30:00" << kSkip << kSkip << "30" << "2006-4" << 30;
    QTest::newRow("month 2 of 2006 clamps day 31 to 28") << "d:31 m:2" << "公元2006-02-28 10:30:00" << kSkip << kSkip << "28" << "2006-2" << 28;
    QTest::newRow("month 2 of 2000 clamps day 31 to 29") << "y:2000 d:31 m:2" << "公元2000-02-29 10:30:00" << kSkip << kSkip << "29" << "2000-2" << 29;
    QTest::newRow("month 2 of 2100 clamps day 31 to 28") << "y:2100 d:31 m:2" << "公元2100-02-28 10:30:00" << kSkip << kSkip << "28" << "2100-2" << 28;
    QTest::newRow("day 31 typed into April selects 30 April")
        << "m:4 d:31" << "公元2006-04-30 10:30:00" << kSkip << kSkip << "31" << "2006-4" << 30;
    QTest::newRow("day 0 selects the 1st, the field keeps 0") << "d:0" << "公元2006-08-01 10:30:00" << kSkip << kSkip << "0" << "2006-8" << 1;
    QTest::newRow("an empty day selects the 1st") << "d:" << "公元2006-08-01 10:30:00" << kSkip << kSkip << "" << "2006-8" << 1;
    QTest::newRow("an empty month selects January") << "m:" << "公元2006-01-15 10:30:00" << kSkip << kSkip << "15" << "2006-1" << 15;
    QTest::newRow("month 13 selects December") << "m:13" << "公元2006-12-15 10:30:00" << kSkip << kSkip << "15" << "2006-12" << 15;
    QTest::newRow("hour 99 is 23:00") << "h:99" << "公元2006-08-15 23:30:00" << "二○○六年 七月 廿二 子时" << kSkip << "15" << "2006-8" << 15;
    QTest::newRow("year 99 changes nothing") << "y:99" << "公元2006-08-15 10:30:00" << "二○○六年 七月 廿二 巳时" << kSkip << "15" << "2006-8" << 15;
    QTest::newRow("year 100, the first day") << "y:100 m:1 d:1" << "公元0100-01-01 10:30:00" << "" << "" << "1" << "100-1" << 1;
    QTest::newRow("year 9999, the last day") << "y:9999 m:12 d:31" << "公元9999-12-31 10:30:00" << "" << "" << "31" << "9999-12" << 31;
    QTest::newRow("a click on day 17") << "c:17" << "公元2006-08-17 10:30:00" << kSkip << kSkip << "17" << "2006-8" << 17;
    QTest::newRow("a click on an empty cell does nothing") << "cell:0" << "公元2006-08-15 10:30:00" << kSkip << kSkip << "15" << "2006-8" << 15;
    QTest::newRow("a click below the last line does nothing") << "cell:42" << "公元2006-08-15 10:30:00" << kSkip << kSkip << "15" << "2006-8" << 15;
    QTest::newRow("a click on the last vertical line is the next row's first cell")
        << "xy:420,60" << "公元2006-08-13 10:30:00" << kSkip << kSkip << "13" << "2006-8" << 13;
    QTest::newRow("a day typed after a click moves the fill")
        << "c:17 d:20" << "公元2006-08-20 10:30:00" << kSkip << kSkip << "20" << "2006-8" << 20;
    QTest::newRow("a day typed after the pointer left the grid moves it")
        << "c:17 d:20 out d:21" << "公元2006-08-21 10:30:00" << kSkip << kSkip << "21" << "2006-8" << 21;

    QTest::newRow("lunar mode reads 2006-8-15 as 中秋")
        << "lunar d:15" << "公元2006-10-06 10:30:00" << "二○○六年 八月 十五 巳时" << "  天秤座  星期五" << "15" << "2006-10" << 6;
    QTest::newRow("lunar: the leap month 7, day 15")
        << "lunar L3 m:7 d:15" << "公元2006-09-07 10:30:00" << "二○○六年 闰七月 十五 巳时" << kSkip << "15" << "2006-9" << 7;
    QTest::newRow("lunar: day 30 of a 29-day month is its last day")
        << "lunar L3 m:7 d:30" << "公元2006-09-21 10:30:00" << "二○○六年 闰七月 廿九 巳时" << kSkip << "30" << "2006-9" << 21;
    QTest::newRow("lunar: a leap flag on a month without one")
        << "lunar L3 m:6 d:10" << kSkip << "二○○六年 六月 初十 巳时" << kSkip << "10" << kSkip << -1;
    QTest::newRow("lunar: day 0 is the 1st") << "lunar d:0" << "公元2006-09-22 10:30:00" << "二○○六年 八月 初一 巳时" << kSkip << "0" << "2006-9" << 22;
    QTest::newRow("lunar: month 12 of 9999 stops at 9999-12-31")
        << "lunar y:9999 m:12 d:30" << "公元9999-12-31 10:30:00" << "" << "" << "30" << "9999-12" << 31;
    QTest::newRow("lunar: day 30 of month 2 is cut to 28 when the month is typed")
        << "lunar m:2 d:30 m:2" << kSkip << "二○○六年 二月 廿八 巳时" << kSkip << "28" << kSkip << -1;
    QTest::newRow("lunar: a click in the same lunar month")
        << "lunar m:7 d:22 c:20" << "公元2006-08-20 10:30:00" << "二○○六年 七月 廿七 巳时" << kSkip << "27" << "2006-8" << 20;
    QTest::newRow("lunar: a click in the leap month keeps the fields' month")
        << "lunar m:7 d:22 c:25" << "公元2006-07-26 10:30:00" << "二○○六年 七月 初二 巳时" << kSkip << "2" << "2006-7" << 26;
    QTest::newRow("round trip: back in Gregorian mode the numbers are Gregorian")
        << "lunar d:15 L1 d:6" << "公元2006-08-06 10:30:00" << "二○○六年 七月 十三 巳时" << kSkip << "6" << "2006-8" << 6;
    QTest::newRow("round trip: an hour typed after the switch moves the grid too")
        << "lunar d:15 solar h:11" << "公元2006-08-15 11:30:00" << "二○○六年 七月 廿二 午时" << kSkip << "15" << "2006-8" << 15;
  }
  void typedSequences() {
    QFETCH(QString, steps);
    QFETCH(QString, dateText);
    QFETCH(QString, lunarText);
    QFETCH(QString, weekText);
    QFETCH(QString, dayField);
    QFETCH(QString, gridMonth);
    QFETCH(int, fillDay);
    RunSteps(steps);
    CompareUnlessSkipped(Text("标签1"), dateText, "标签1");
    CompareUnlessSkipped(Text("标签2"), lunarText, "标签2");
    CompareUnlessSkipped(Text("标签4"), weekText, "标签4");
    QCOMPARE(Text("日编辑框"), dayField);
    CompareUnlessSkipped(QStringLiteral("%1-%2").arg(appState.viewYear).arg(appState.viewMonth), gridMonth, "grid");
    if (fillDay > 0) {
      QCOMPARE(appState.highlightDay, fillDay);
      QCOMPARE(Board().pixelColor(CellRect(DayCell(fillDay)).bottomLeft()), kFill);
    }
    // Whatever was typed, the grid shows the selected date's month.
    QCOMPARE(appState.viewYear, YearOf(appState.selectedDate));
    QCOMPARE(appState.viewMonth, MonthOf(appState.selectedDate));
  }

  void pairsAnimalAndLeapMarks() {
    QCOMPARE(Text("标签3"), Pairs("丙戌年   丙申月   丙子日   癸巳时"));
    QCOMPARE(Text("属相签"), QStringLiteral("狗"));
    QCOMPARE(Text("闰"), QString());
    QVERIFY(!calendarControls.leapMonthBox->isEnabled());
    QVERIFY(!calendarControls.leapMonthBox->isChecked());
    // In Gregorian mode the disabled box is ticked inside a leap month.
    RunSteps(QStringLiteral("d:24"));
    QVERIFY(!calendarControls.leapMonthBox->isEnabled());
    QVERIFY(calendarControls.leapMonthBox->isChecked());
    // 年3 flips it, also while disabled; the next refresh sets it back.
    RunSteps(QStringLiteral("L3"));
    QVERIFY(!calendarControls.leapMonthBox->isChecked());
    RunSteps(QStringLiteral("n:31"));
    QVERIFY(calendarControls.leapMonthBox->isChecked());
    // In lunar mode an hour changes the hour pair and the double hour only.
    RunSteps(QStringLiteral("lunar d:22 m:7 h:14"));
    QCOMPARE(Text("标签1"), QStringLiteral("公元2006-08-15 14:31:00"));
    QCOMPARE(Text("标签3"), Pairs("丙戌年   丙申月   丙子日   乙未时"));
    QVERIFY(Text("标签2").endsWith(QStringLiteral("未时")));
  }

  void leapYearMark_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("mark");
    QTest::newRow("2000") << "2000" << "闰年";
    QTest::newRow("2100") << "2100" << "";
    QTest::newRow("2004") << "2004" << "闰年";
  }
  void leapYearMark() {
    QFETCH(QString, year);
    QFETCH(QString, mark);
    Type(calendarControls.yearField, year);
    QCOMPARE(Text("闰"), mark);
  }

  // Which texts a year has: the weekday line and the term line for 1881 to
  // 2060, the pairs, the animal and the lunar line for 1901 to 2048.
  void yearRanges_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("week");
    QTest::addColumn<bool>("pairs");
    QTest::newRow("1880") << "1880" << false << false;
    QTest::newRow("1881") << "1881" << true << false;
    QTest::newRow("1900") << "1900" << true << false;
    QTest::newRow("1901") << "1901" << true << true;
    QTest::newRow("2048") << "2048" << true << true;
    QTest::newRow("2049") << "2049" << true << false;
    QTest::newRow("2060") << "2060" << true << false;
    QTest::newRow("2061") << "2061" << false << false;
  }
  void yearRanges() {
    QFETCH(QString, year);
    QFETCH(bool, week);
    QFETCH(bool, pairs);
    Type(calendarControls.yearField, year);
    QCOMPARE(Text("标签1"), QStringLiteral("公元%1-08-15 10:30:00").arg(year));
    QCOMPARE(Text("标签4").isEmpty(), !week);
    QCOMPARE(Text("节气时间标签").isEmpty(), !week);
    QCOMPARE(calendarControls.termField->isEnabled(), week);
    QCOMPARE(Text("标签2").isEmpty(), !pairs);
    QCOMPARE(Text("标签3").isEmpty(), !pairs);
    QCOMPARE(Text("属相签").isEmpty(), !pairs);
  }

  // The term of the selected date's half-month, its moment and its name.
  void termLine_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("momentStart");
    QTest::addColumn<QString>("name");
    QTest::newRow("15 March: 惊蛰") << "m:3 d:15" << "3" << "2006-03-0" << "惊蛰";
    QTest::newRow("16 March: 春分") << "m:3 d:16" << "4" << "2006-03-2" << "春分";
    QTest::newRow("15 January: 小寒 of the same year") << "m:1 d:15" << "23" << "2006-01-0" << "小寒";
    QTest::newRow("16 January: 大寒") << "m:1 d:16" << "24" << "2006-01-2" << "大寒";
    QTest::newRow("31 December: 冬至") << "m:12 d:31" << "22" << "2006-12-2" << "冬至";
    QTest::newRow("8 September: 白露 inside the leap month") << "m:9 d:8" << "15" << "2006-09-0" << "白露";
    QTest::newRow("10 typed in March: 夏至, kept until the next refresh")
        << "m:3 d:15 t:10" << "10" << "2006-06-2" << "夏至";
    QTest::newRow("lunar mode: the Gregorian year of the date")
        << "lunar m:12 d:20" << "1" << "2007-02-0" << "立春";
    QTest::newRow("a term number outside 1..24 shows nothing") << "t:25" << "25" << "" << "";
  }
  void termLine() {
    QFETCH(QString, steps);
    QFETCH(QString, term);
    QFETCH(QString, momentStart);
    QFETCH(QString, name);
    RunSteps(steps);
    QCOMPARE(Text("节气编辑框"), term);
    const QString label = Text("节气时间标签");
    if (name.isEmpty()) {
      QCOMPARE(label, QString());
    } else {
      QVERIFY2(label.startsWith(momentStart), qPrintable(label));
      QVERIFY2(label.endsWith(QLatin1Char(' ') + name), qPrintable(label));
      QCOMPARE(label.size(), 19 + 1 + name.size());
    }
  }

  // A click writes the clicked day's advice and repaints two cells once (its
  // write of the day field does not repaint them again); a click on the
  // filled cell or on an empty one changes nothing the user sees.
  void clickAdvice() {
    const int cells = testSeamCounts.drawGridCell;
    RunSteps(QStringLiteral("c:17"));
    QCOMPARE(testSeamCounts.drawGridCell, cells + 2);
    QCOMPARE(appState.dayFromGridClick, 1);
    const auto advice = DailyAdviceFor(DayOfficerName(2006, 8, 17));
    QVERIFY(advice.has_value());
    QCOMPARE(Text("编辑框1"), QString::fromStdString(*advice));
    SetControlText(calendarControls.textBox, QStringLiteral("kept"));
    const TestSeamCounts before = testSeamCounts;
    RunSteps(QStringLiteral("c:17 cell:0 cell:40"));
    QCOMPARE(Text("编辑框1"), QStringLiteral("kept"));
    QCOMPARE(testSeamCounts.drawGridCell, before.drawGridCell);
    QCOMPARE(testSeamCounts.refreshInfoPanel, before.refreshInfoPanel);
    QCOMPARE(appState.dayFromGridClick, 1);
    // The same day written again (5, then 05) repaints the cell and its advice.
    RunSteps(QStringLiteral("out d:5"));
    SetControlText(calendarControls.textBox, QStringLiteral("kept"));
    calendarControls.dayField->SetText(QStringLiteral("05"));
    QCOMPARE(appState.highlightDay, 5);
    QCOMPARE(Text("编辑框1"), QString::fromStdString(*DailyAdviceFor(DayOfficerName(2006, 8, 5))));
  }

  // What each change redraws: an hour or minute the panel only, a Gregorian
  // day two cells, a lunar day the whole month, a mode switch nothing.
  void whatEachChangeRedraws() {
    TestSeamCounts before = testSeamCounts;
    RunSteps(QStringLiteral("h:9"));
    QCOMPARE(testSeamCounts.drawMonthGrid, before.drawMonthGrid);
    QCOMPARE(testSeamCounts.drawGridCell, before.drawGridCell);
    QCOMPARE(testSeamCounts.refreshInfoPanel, before.refreshInfoPanel + 1);

    before = testSeamCounts;
    calendarControls.dayField->SetText(QStringLiteral("16"));
    QCOMPARE(testSeamCounts.drawMonthGrid, before.drawMonthGrid);
    QCOMPARE(testSeamCounts.drawGridCell, before.drawGridCell + 2);

    before = testSeamCounts;
    const QString dateText = Text("标签1");
    RunSteps(QStringLiteral("lunar"));
    QVERIFY(calendarControls.leapMonthBox->isEnabled());
    RunSteps(QStringLiteral("L1"));
    QVERIFY(!calendarControls.leapMonthBox->isEnabled());
    QVERIFY(calendarControls.solarMode->isChecked() && !calendarControls.lunarMode->isChecked());
    RunSteps(QStringLiteral("L2"));
    QVERIFY(calendarControls.leapMonthBox->isEnabled());
    QVERIFY(!calendarControls.solarMode->isChecked() && calendarControls.lunarMode->isChecked());
    QCOMPARE(Text("标签1"), dateText);
    QCOMPARE(testSeamCounts.refreshInfoPanel, before.refreshInfoPanel);
    QCOMPARE(testSeamCounts.drawMonthGrid, before.drawMonthGrid);

    before = testSeamCounts;
    calendarControls.dayField->SetText(QStringLiteral("16"));
    QCOMPARE(testSeamCounts.drawMonthGrid, before.drawMonthGrid + 1);
  }
};

int RunEntryPanelTests(int argc, char** argv) {
  EntryPanelTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "entry_panel_test.moc"
