// The window's script: every face the window writes (the weekday heads, the
// labels, the panel, the term line, the advice, the cells' lower lines, the
// tooltips, the grid's menu) in traditional and Taiwan script is qorvel-cal's
// conversion of the simplified text; back in simplified the window is the
// very window it was; 文字 is kept as wz; a missing OpenCC file leaves the
// window simplified with one warning.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <map>

#include "almanac/day_description.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_controls.h"
#include "main_window/main_window.h"
#include "main_window/script_preference.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/window_script.h"
#include "script/script_converter.h"
#include "tests/calendar/calendar_window.h"

Q_DECLARE_METATYPE(Script)

namespace {

// The texts compared, by layout name: labels that never change, the panel's
// lines, the term line and the advice box.
const char* const kTexts[] = {"星期一", "年1", "年2", "年3", "年4", "年5", "标签1", "标签2",
                              "标签3", "标签4", "节气时间标签", "编辑框1"};

std::map<QString, QString> WindowTexts() {
  std::map<QString, QString> texts;
  for (const char* name : kTexts) texts[QString::fromUtf8(name)] = Text(name);
  return texts;
}

QString Converted(const ScriptConverter& convert, const QString& text) {
  return QString::fromStdString(convert(text.toStdString()));
}

QString UserFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel/qorvel.ini"); }

// MenuTexts: the texts of the grid's menu on the cell of `day`, the items
// of its submenus included.
QStringList MenuTexts(int day) {
  QStringList texts;
  QTimer::singleShot(0, [&texts] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    for (QAction* a : menu->actions()) {
      texts << a->text();
      if (a->menu())
        for (QAction* sub : a->menu()->actions()) texts << sub->text();
    }
    menu->close();
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(day)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
  return texts;
}

QAction* ScriptItem(const char* name) {
  QMenu* menu = nullptr;
  QAction* found = nullptr;
  QTimer::singleShot(0, [&menu, &found, name] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    found = menu->findChild<QAction*>(QStringLiteral("文字菜单项") + QString::fromUtf8(name));
    if (found) found->trigger();
    menu->close();
  });
  DrawingBoard* board = calendarControls.dateBoard;
  const QPoint at = CellRect(DayCell(1)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, board->mapToGlobal(at));
  QApplication::sendEvent(board, &event);
  return found;
}

QStringList warnings;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("qorvel: "))) warnings << message;
}

}  // namespace

class WindowScriptTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    RemoveUserSettings();
    SetWindowScript(Script::Simplified);
  }
  void cleanupTestCase() {
    RemoveUserSettings();
    SetWindowScript(Script::Simplified);
    CloseCalendar();
  }

  // February 2026 holds 春节 (the 17th), 立春, 雨水 and 情人节; the panel
  // describes the 17th, with pairs and officers on.
  void facesInScript_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QByteArray>("item");
    QTest::newRow("traditional") << Script::Traditional << QByteArray("hant");
    QTest::newRow("Taiwan") << Script::Taiwan << QByteArray("tw");
  }
  void facesInScript() {
    QFETCH(Script, script);
    QFETCH(QByteArray, item);
    const ScriptConverter convert(script);
    OpenCalendar();
    RunSteps(QStringLiteral("y:2026 m:2 d:17 gz yj"));
    // 文字's redraw is the one compared (choosing simplified again in
    // simplified script).
    QVERIFY(ScriptItem("hans") != nullptr);
    const std::map<QString, QString> simplified = WindowTexts();
    const QImage simplifiedBoard = Board();
    const QPoint at = CellRect(DayCell(17)).center();
    const QString simplifiedTip = GridCellToolTip(at.x(), at.y(), nullptr);
    const QStringList simplifiedMenu = MenuTexts(17);

    QVERIFY(ScriptItem(item.constData()) != nullptr);
    QCOMPARE(static_cast<int>(WindowScript()), static_cast<int>(script));
    for (const auto& [name, text] : simplified) QCOMPARE(Text(name.toUtf8().constData()), Converted(convert, text));
    QCOMPARE(Text("年1"), Converted(convert, QStringLiteral("阳历")));
    QVERIFY(Text("年1") != QStringLiteral("阳历"));  // the comparison sees a change
    QCOMPARE(GridCellToolTip(at.x(), at.y(), nullptr), Converted(convert, simplifiedTip));
    QVERIFY(GridCellToolTip(at.x(), at.y(), nullptr).contains(Converted(convert, QStringLiteral("春节"))));
    const QStringList menu = MenuTexts(17);
    QCOMPARE(menu.size(), simplifiedMenu.size());
    for (int i = 0; i < menu.size(); ++i) {
      // The items of 文字 name each script in itself and never change.
      const bool scriptName = QStringList{QStringLiteral("简体"), QStringLiteral("繁體"), QStringLiteral("香港"),
                                          QStringLiteral("臺灣")}
                                  .contains(simplifiedMenu[i]);
      QCOMPARE(menu[i], scriptName ? simplifiedMenu[i] : Converted(convert, simplifiedMenu[i]));
    }

    // A cell changes exactly where its texts change in conversion (the
    // lower line, the pair and the officer are drawn in the script).
    const QImage board = Board();
    const int days = DaysInMonth(2026, 2);
    int changed = 0;
    for (int d = 1; d <= days; ++d) {
      const DayDescription day = DescribeDay(MakeDate(2026, 2, d, 0, 0, 0));
      bool differs = false;
      for (const std::string_view* text : {&day.lowerLine, &day.dayPair, &day.officer})
        differs = differs || convert(*text) != *text;
      const QRect r = CellRect(DayCell(d));
      QVERIFY2((board.copy(r) != simplifiedBoard.copy(r)) == differs, qPrintable(QString::number(d)));
      changed += differs ? 1 : 0;
    }
    QVERIFY(changed > 0);

    // Back in simplified script the window is what it was, pixel for pixel.
    QVERIFY(ScriptItem("hans") != nullptr);
    QVERIFY(WindowTexts() == simplified);
    QCOMPARE(Board(), simplifiedBoard);
    QCOMPARE(GridCellToolTip(at.x(), at.y(), nullptr), simplifiedTip);
  }

  // 文字 is kept as wz; a new window starts in the script stored, or in the
  // locale's (simplified here) when none is stored or the store is
  // malformed or holds another value.
  void keptInTheStore_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Script>("script");
    QTest::newRow("nothing stored") << QByteArray() << Script::Simplified;
    QTest::newRow("wz 2 is Hong Kong") << QByteArray("[General]\nwz=2\n") << Script::HongKong;
    QTest::newRow("a malformed file") << QByteArray("[General\nwz=1\n") << Script::Simplified;
    QTest::newRow("a value out of range") << QByteArray("[General]\nwz=7\n") << Script::Simplified;
    QTest::newRow("not a number") << QByteArray("[General]\nwz=hant\n") << Script::Simplified;
  }
  void keptInTheStore() {
    QFETCH(QByteArray, file);
    QFETCH(Script, script);
    if (!file.isEmpty()) {
      QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel"));
      QFile f(UserFile());
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(file);
    }
    OpenCalendar();
    QCOMPARE(static_cast<int>(WindowScript()), static_cast<int>(script));
    QCOMPARE(Text("年2"), Converted(ScriptConverter(script), QStringLiteral("阴历")));
  }

  void choiceRoundTrip() {
    OpenCalendar();
    QVERIFY(ScriptItem("tw") != nullptr);
    QCOMPARE(QSettings(UserFile(), QSettings::IniFormat).value(QStringLiteral("wz")).toInt(), 3);
    OpenCalendar();
    QCOMPARE(static_cast<int>(WindowScript()), static_cast<int>(Script::Taiwan));
    QCOMPARE(Text("年1"), Converted(ScriptConverter(Script::Taiwan), QStringLiteral("阳历")));
    QVERIFY(ScriptItem("hans") != nullptr);
    OpenCalendar();
    QCOMPARE(static_cast<int>(WindowScript()), static_cast<int>(Script::Simplified));
    QCOMPARE(Text("年1"), QStringLiteral("阳历"));
  }

  // OpenCC's configuration missing: one warning, the window simplified, the
  // texts as they are (never empty).
  void missingOpenCCFile() {
    OpenCalendar();
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
    const Script inForce = SetWindowScript(Script::Traditional, "/nonexistent-opencc-folder");
    qInstallMessageHandler(previous);
    QCOMPARE(static_cast<int>(inForce), static_cast<int>(Script::Simplified));
    QCOMPARE(static_cast<int>(WindowScript()), static_cast<int>(Script::Simplified));
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings[0].contains(QStringLiteral("s2t.json")));
    QCOMPARE(InWindowScript(QStringLiteral("阳历")), QStringLiteral("阳历"));
  }
};

int RunWindowScriptTests(int argc, char** argv) {
  WindowScriptTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "window_script_test.moc"
