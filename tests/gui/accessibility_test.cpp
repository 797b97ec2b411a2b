// What a screen reader is told of the main window, read through Qt's
// accessibility interface: every control's name from the label beside it,
// the month grid's value (the selected date, Gregorian and lunar) and its
// announcement when the selection moves. Qt hands its "value changed" event
// only to a screen reader that listens, which the offscreen platform never
// has; the board raises its own signal at the same place, which is checked.
#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "gui_test_support.h"
#include "main_window/calendar_controls.h"
#include "main_window/main_window.h"
#include "app/program_entry.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"

namespace {

QAccessibleInterface* Face(const char* name) {
  QWidget* control = MainControl(QString::fromUtf8(name));
  return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

void TypeInto(NumberBox* box, const QString& text) {
  box->selectAll();
  QTest::keyClicks(box, text);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    CloseAllWindows();
    LoadMainWindow();
    TypeInto(calendarControls.yearField, QStringLiteral("2006"));
    TypeInto(calendarControls.monthField, QStringLiteral("8"));
    TypeInto(calendarControls.dayField, QStringLiteral("24"));
  }
  void cleanup() { CloseAllWindows(); }

  void namesFromTheirLabels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    auto row = [](const char* control, const char* name, QAccessible::Role role) {
      QTest::newRow(control) << QString::fromUtf8(control) << QString::fromUtf8(name) << role;
    };
    row("年编辑框", "年", QAccessible::SpinBox);
    row("月编辑框", "月", QAccessible::SpinBox);
    row("日编辑框", "日", QAccessible::SpinBox);
    row("时编辑框", "时", QAccessible::SpinBox);
    row("分编辑框", "分", QAccessible::SpinBox);
    row("阳历选框", "阳历", QAccessible::RadioButton);
    row("阴框", "阴历", QAccessible::RadioButton);
    row("闰月选择框", "闰月", QAccessible::CheckBox);
    row("干支选框", "干支", QAccessible::CheckBox);
    row("月建选框", "月建", QAccessible::CheckBox);
    row("节气编辑框", "节气", QAccessible::SpinBox);
    row("日期画板", "月历", QAccessible::Client);
    row("编辑框1", "宜忌", QAccessible::EditableText);
    row("标签1", "公元2006-08-24 00:00:00", QAccessible::StaticText);
    row("标签2", "二○○六年 闰七月 初一 子时", QAccessible::StaticText);
    row("属相签", "狗", QAccessible::StaticText);
  }
  void namesFromTheirLabels() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    TypeInto(calendarControls.hourField, QStringLiteral("0"));
    TypeInto(calendarControls.minuteField, QStringLiteral("0"));
    QAccessibleInterface* face = Face(control.toUtf8().constData());
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->role(), role);
  }

  // A label beside a control is reported as its label.
  void labelsAreRelated() {
    QAccessibleInterface* year = Face("年编辑框");
    const auto labels = year->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), MainControl(QStringLiteral("年")));
    QVERIFY(!Face("标签1")->text(QAccessible::Description).isEmpty());
  }

  void gridReportsAndAnnouncesTheSelectedDate() {
    QAccessibleInterface* grid = Face("日期画板");
    QCOMPARE(grid->text(QAccessible::Value), QStringLiteral("公元2006年8月24日 星期四 农历2006年闰七月初一"));
    QVERIFY(grid->state().focusable);
    QSignalSpy announced(calendarControls.dateBoard, &DrawingBoard::accessibleValueChanged);
    QTest::keyClick(calendarControls.dateBoard, Qt::Key_PageDown);
    const QString september = QStringLiteral("公元2006年9月24日 星期日 农历2006年八月初三");
    QCOMPARE(grid->text(QAccessible::Value), september);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), september);
    // An hour does not move the date: nothing announced.
    TypeInto(calendarControls.hourField, QStringLiteral("9"));
    QCOMPARE(announced.size(), 1);
    // Outside the years of the lunar line the value still has the lunar date.
    TypeInto(calendarControls.yearField, QStringLiteral("1850"));
    QVERIFY2(grid->text(QAccessible::Value).startsWith(QStringLiteral("公元1850年9月24日")),
             qPrintable(grid->text(QAccessible::Value)));
    QVERIFY(grid->text(QAccessible::Value).contains(QStringLiteral("农历1850年")));
  }
};

QORVEL_GUI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
