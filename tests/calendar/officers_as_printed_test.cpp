// The grid menu's 建除按节气交接: the officers as printed almanacs give them
// (the count turning on the 节's day) in the grid, the advice box and the
// almanac window, off by default and kept in the store as jj.
//
// February 2024: 立春 fell on 02-04 and the first 寅 day is 02-08, so the two
// rules differ on 02-04..07 (收 开 闭 建 by default, 成 收 开 闭 as printed)
// and agree on every other day of the month.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include "core/date_arithmetic.h"
#include "core/day_officers.h"
#include "main_window/calendar_controls.h"
#include "main_window/on_main_window_created.h"
#include "runtime/app_state.h"
#include "runtime/drawing_board.h"
#include "secondary_windows/almanac_window.h"
#include "tests/calendar/calendar_window.h"

namespace {

// The advice box as the grid writes an officer's advice.
QString Advice(const char* officer) { return QString::fromStdString(*DailyAdviceFor(officer)); }

// SameCellsBut: the cells of `a` and `b` are identical but for those listed.
bool SameCellsBut(const QImage& a, const QImage& b, const QList<int>& except) {
  for (int cell = 0; cell < 42; ++cell) {
    if (except.contains(cell)) continue;
    const QRect r = CellRect(cell);
    if (a.copy(r) != b.copy(r)) return false;
  }
  return true;
}

int Stored(const char* name) {
  QSettings user(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel/qorvel.ini"), QSettings::IniFormat);
  const QVariant v = user.value(QString::fromUtf8(name));
  return v.isValid() ? v.toInt() : -1;
}

// The text of the almanac window's line under `head`.
QString LineText(AlmanacWindow* window, const QString& head) {
  for (int row = 0;; ++row) {
    const auto* label = window->findChild<QLabel*>(QStringLiteral("黄历行%1头").arg(row));
    if (label == nullptr) return {};
    if (label->text() == head) return window->findChild<QLabel*>(QStringLiteral("黄历行%1").arg(row))->text();
  }
}

}  // namespace

class OfficersAsPrintedTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { RemoveUserSettings(); }
  void cleanup() {
    CloseCalendar();
    RemoveUserSettings();
  }

  // The officers of 02-04..07 change in the grid, every other cell stays
  // pixel for pixel; the selected day's advice follows; unticking gives the
  // grid back.
  void gridAndAdviceFollow() {
    OpenCalendar(MakeDate(2024, 2, 1, 9, 0, 0));
    QVERIFY(!calendarControls.officersAsPrintedItem->isChecked());
    RunSteps(QStringLiteral("yj c:5"));
    QCOMPARE(Text("编辑框1"), Advice("开"));
    const QImage byChangeover = Board();

    RunSteps(QStringLiteral("jj"));
    QVERIFY(calendarControls.officersAsPrintedItem->isChecked());
    QCOMPARE(Text("编辑框1"), Advice("收"));
    const QImage asPrinted = Board();
    for (int day = 4; day <= 7; ++day) {
      const QRect officer = OfficerArea(DayCell(day));
      QVERIFY2(asPrinted.copy(officer) != byChangeover.copy(officer), qPrintable(QString::number(day)));
    }
    QVERIFY(SameCellsBut(byChangeover, asPrinted, {DayCell(4), DayCell(5), DayCell(6), DayCell(7)}));

    RunSteps(QStringLiteral("c:8"));  // T: both rules give 建
    QCOMPARE(Text("编辑框1"), Advice("建"));
    RunSteps(QStringLiteral("c:4"));
    QCOMPARE(Text("编辑框1"), Advice("成"));

    RunSteps(QStringLiteral("c:5 jj"));
    QCOMPARE(Text("编辑框1"), Advice("开"));
    QCOMPARE(Board(), byChangeover);
  }

  // Start-up writes the program's description into the advice box; the
  // item leaves it there, as it leaves any text that is not the selected
  // day's advice.
  void descriptionAtStartStays() {
    OpenCalendar(MakeDate(2024, 2, 5, 9, 0, 0));
    const QString description = Text("编辑框1");
    QVERIFY(!description.isEmpty());
    RunSteps(QStringLiteral("jj"));
    QCOMPARE(Text("编辑框1"), description);
  }

  // An open almanac window follows the item: its 建除 line; its 宜 stays.
  void almanacWindowFollows() {
    OpenCalendar(MakeDate(2024, 2, 1, 9, 0, 0));
    RunSteps(QStringLiteral("c:5"));
    QTest::mouseDClick(calendarControls.dateBoard, Qt::LeftButton, {}, CellRect(DayCell(5)).center());
    QPointer<AlmanacWindow> window = OpenAlmanacWindow();
    QVERIFY(window);
    QCOMPARE(LineText(window, QStringLiteral("建除")), QStringLiteral("开（通书作收）"));
    const QString suitable = window->findChild<QLabel*>(QStringLiteral("黄历宜"))->text();
    RunSteps(QStringLiteral("jj"));
    QCOMPARE(LineText(window, QStringLiteral("建除")), QStringLiteral("收"));
    // 宜 and 忌 are the book's, which counts as printed almanacs do: the
    // same under either rule.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("黄历宜"))->text(), suitable);
    QTest::keyClick(window, Qt::Key_Right);  // 02-06: 开 as printed
    QCOMPARE(LineText(window, QStringLiteral("建除")), QStringLiteral("开"));
    RunSteps(QStringLiteral("jj"));
    QCOMPARE(LineText(window, QStringLiteral("建除")), QStringLiteral("闭（通书作开）"));
    window->close();
  }

  // Kept as jj: off unless 1 is stored, read back at the next start.
  void keptInTheStore() {
    OpenCalendar();
    QVERIFY(!calendarControls.officersAsPrintedItem->isChecked());
    QCOMPARE(Stored("jj"), -1);
    RunSteps(QStringLiteral("jj"));
    QCOMPARE(Stored("jj"), 1);
    OpenCalendar();
    QVERIFY(calendarControls.officersAsPrintedItem->isChecked());
    RunSteps(QStringLiteral("jj"));
    QCOMPARE(Stored("jj"), 0);
    OpenCalendar();
    QVERIFY(!calendarControls.officersAsPrintedItem->isChecked());
  }
};

int RunOfficersAsPrintedTests(int argc, char** argv) {
  OfficersAsPrintedTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "officers_as_printed_test.moc"
