// The almanac window: opened by a double click on a day's cell and by the
// grid menu's 查看黄历, not modal, stepped by ← → and its two buttons, closed
// by Esc; every text it shows is one that `qorvel-cal almanac` prints for the
// same day. With QORVEL_ALMANAC_SHOTS set to a folder, it also saves a
// picture of each day it shows there (for looking at, not compared).
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "almanac/almanac_page.h"
#include "cli/almanac_report.h"
#include "core/iso_date.h"
#include "script/script_converter.h"
#include "core/date_arithmetic.h"
#include "secondary_windows/almanac_window.h"
#include "main_window/calendar_controls.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "tests/calendar/calendar_window.h"

namespace {

AlmanacWindow* OpenAlmanac() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("黄历窗口") && w->isVisible()) return static_cast<AlmanacWindow*>(w);
  return nullptr;
}

// SameTextsAsCommand: every text the window shows stands in the page that
// qorvel-cal prints for its day: the line of its head, a pair with its 纳音
// (but the fourth, the selected moment's hour or none, which qorvel-cal
// gives as the day's 子 hour), an hour's cell in its row of the table.
void SameTextsAsCommand(AlmanacWindow* window) {
  const ScriptConverter simplified(Script::Simplified);
  const AlmanacPage page = DescribeAlmanacPage(window->Day());
  const QString printed = QString::fromStdString(AlmanacPageText(page, simplified));
  const QStringList lines = printed.split(QLatin1Char('\n'));
  auto label = [window](const QString& name) { return window->findChild<QLabel*>(name)->text(); };
  QVERIFY(lines.contains(QStringLiteral("公历  ") + label(QStringLiteral("黄历日期"))));
  QVERIFY(lines.contains(QStringLiteral("农历  ") + label(QStringLiteral("黄历农历")).mid(3)));
  for (int i = 0; i < 3; ++i) {
    const QString pair = label(QStringLiteral("黄历干支%1").arg(i)) + QLatin1Char(' ') + label(QStringLiteral("黄历纳音%1").arg(i));
    QVERIFY2(printed.contains(pair), qPrintable(pair));
  }
  // 宜 and 忌 under the one head 宜忌, on the first of them the day has.
  const QLabel* suitable = window->findChild<QLabel*>(QStringLiteral("黄历宜"));
  const QLabel* unsuitable = window->findChild<QLabel*>(QStringLiteral("黄历忌"));
  QCOMPARE(suitable->isVisible(), !page.suitable.empty());
  QCOMPARE(unsuitable->isVisible(), !page.unsuitable.empty());
  // The labels join each word's characters (U+2060) so that lines wrap
  // between words only; without the joiners they read as the page.
  auto words = [](const QLabel* l) { return l->text().remove(QChar(0x2060)); };
  const QLabel* first = suitable->isVisible() ? suitable : unsuitable;
  if (first->isVisible()) QVERIFY(lines.contains(QStringLiteral("宜忌  ") + words(first)));
  if (suitable->isVisible() && unsuitable->isVisible())
    QVERIFY(lines.contains(QStringLiteral("      ") + words(unsuitable)));
  int shownLines = 0;
  for (int i = 0; i < 13; ++i) {
    const QString head = label(QStringLiteral("黄历行%1头").arg(i));
    if (head.isEmpty()) continue;
    ++shownLines;
    const QString line = head + QStringLiteral("  ") + label(QStringLiteral("黄历行%1").arg(i));
    QVERIFY2(lines.contains(line), qPrintable(line));
  }
  QCOMPARE(shownLines, static_cast<int>(page.lines.size()));
  for (int r = 0; r < 12; ++r) {
    const QString name = label(QStringLiteral("黄历时辰%1_0").arg(r));
    const auto row = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(name); });
    QVERIFY2(row != lines.end(), qPrintable(name));
    // The table marks a 黄道 hour with *, the window fills its cell.
    QCOMPARE(row->startsWith(name + QLatin1Char('*')), page.yellowHours[static_cast<std::size_t>(r)]);
    for (int c : {2, 4, 6}) QVERIFY(row->contains(label(QStringLiteral("黄历时辰%1_%2").arg(r).arg(c))));
  }
  if (const char* folder = std::getenv("QORVEL_ALMANAC_SHOTS")) {
    window->grab().save(QString::fromUtf8(folder) + QStringLiteral("/almanac-") +
                        QString::fromStdString(IsoDateText(window->Day())) + QStringLiteral(".png"));
  }
}

QString ShownDate(AlmanacWindow* window) { return window->findChild<QLabel*>(QStringLiteral("黄历日期"))->text(); }

}  // namespace

class AlmanacWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { CloseCalendar(); }

  void doubleClickOpensAndKeysStep() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:9 d:1"));
    QTest::mouseDClick(calendarControls.dateBoard, Qt::LeftButton, {}, CellRect(DayCell(21)).center());
    QPointer<AlmanacWindow> window = OpenAlmanac();
    QVERIFY(window);
    QVERIFY(!window->isModal());
    QCOMPARE(ShownDate(window), QStringLiteral("2024年9月21日 星期六"));
    SameTextsAsCommand(window);

    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(ShownDate(window), QStringLiteral("2024年9月22日 星期日"));
    SameTextsAsCommand(window);
    QPushButton* before = window->findChild<QPushButton*>(QStringLiteral("前一天"));
    QTest::mouseClick(before, Qt::LeftButton);
    QTest::mouseClick(before, Qt::LeftButton);
    QCOMPARE(ShownDate(window), QStringLiteral("2024年9月20日 星期五"));
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("后一天")), Qt::LeftButton);
    QCOMPARE(ShownDate(window), QStringLiteral("2024年9月21日 星期六"));
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(ShownDate(window), QStringLiteral("2024年9月20日 星期五"));

    // The main window stays usable meanwhile: a click selects another day.
    RunSteps(QStringLiteral("c:3"));
    QCOMPARE(DayOf(appState.selectedDate), 3);

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
  }

  // The head's fourth pillar is the hour of the moment selected in the main
  // window, as the panel names it: 2024-09-21 (戊子) at 10:00 is 丁巳时, not
  // the day's 子 hour 壬子; on another day there is none.
  void headShowsTheSelectedHour() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2024 m:9 d:1 h:10 n:0"));
    QTest::mouseDClick(calendarControls.dateBoard, Qt::LeftButton, {}, CellRect(DayCell(21)).center());
    QPointer<AlmanacWindow> window = OpenAlmanac();
    QVERIFY(window);
    auto hourPillar = [&window] { return window->findChild<QLabel*>(QStringLiteral("黄历干支3"))->text(); };
    QCOMPARE(hourPillar(), QStringLiteral("丁巳时"));
    QVERIFY(Text("标签3").endsWith(QStringLiteral("   丁巳时")));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("黄历纳音3"))->text(), QStringLiteral("沙中土"));
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(hourPillar(), QString());
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("黄历纳音3"))->text(), QString());
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(hourPillar(), QStringLiteral("丁巳时"));
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(window.isNull());
  }

  // The menu item opens the same window, on a day outside the advice
  // table's years too (the book's 宜 and 忌 there as in every year), and a
  // step stops at the range's end.
  void menuItemOpensAnyDay() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:1890 m:5 d:1"));
    QTimer::singleShot(0, [] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("查看黄历")) menu->setActiveAction(a);
      QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint at = CellRect(DayCell(1)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, calendarControls.dateBoard->mapToGlobal(at));
    QApplication::sendEvent(calendarControls.dateBoard, &event);
    QPointer<AlmanacWindow> window = OpenAlmanac();
    QVERIFY(window);
    QCOMPARE(ShownDate(window), QStringLiteral("1890年5月1日 星期四"));
    SameTextsAsCommand(window);

    // One window: opening another day shows it in the same window.
    ShowAlmanacWindow(MakeDate(9999, 12, 31, 0, 0, 0), calendarControls.window);
    QCOMPARE(OpenAlmanac(), window.data());
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(ShownDate(window), QStringLiteral("9999年12月31日 星期五"));
    SameTextsAsCommand(window);
    ShowAlmanacWindow(MakeDate(100, 1, 1, 0, 0, 0), calendarControls.window);
    QTest::keyClick(window, Qt::Key_Left);
    QCOMPARE(ShownDate(window), QStringLiteral("100年1月1日 星期五"));
    SameTextsAsCommand(window);
  }
};

int RunAlmanacWindowTests(int argc, char** argv) {
  AlmanacWindowTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "almanac_window_test.moc"
