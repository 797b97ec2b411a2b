// The window's script: every face the window writes (the weekday heads, the
// labels, the panel, the term line, the advice, the cells' lower lines, the
// tooltips, the grid's menu) in traditional and Taiwan script is qorvel-cal's
// conversion of the simplified text; back in simplified the window is the
// very window it was; 文字 is kept as wz; a missing OpenCC file leaves the
// window simplified with one warning.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>

#include "almanac/day_description.h"
#include "anniversaries/anniversary_date.h"
#include "chrome/about_window.h"
#include "lunar_service/lunar_service.h"
#include "secondary_windows/anniversary_dialog.h"
#include "main_window/calendar_handlers.h"
#include "secondary_windows/holiday_import_window.h"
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

// Converted by script, through one converter per script for the whole run:
// each new converter loads OpenCC's dictionaries again, which takes a good
// part of a second (minutes over this suite, more under the sanitizers).
QString Converted(Script script, const QString& text) {
  static std::map<Script, std::unique_ptr<ScriptConverter>> converters;
  std::unique_ptr<ScriptConverter>& convert = converters[script];
  if (!convert) convert = std::make_unique<ScriptConverter>(script);
  return Converted(*convert, text);
}

// ShownTexts: the title and every label's and button's text in a window,
// by object name (a label without one by its place among them). The word
// joiners (U+2060) that keep the almanac's 宜 and 忌 words whole on a
// wrapped line are left out: they are put in after the conversion.
std::map<QString, QString> ShownTexts(QWidget* window) {
  std::map<QString, QString> texts{{QStringLiteral("(title)"), window->windowTitle()}};
  int unnamed = 0;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    const QString name = label->objectName().isEmpty() ? QString::number(unnamed++) : label->objectName();
    texts[name] = label->text().remove(QChar(0x2060));
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) texts[button->objectName()] = button->text();
  for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) texts[edit->objectName()] = edit->toPlainText();
  return texts;
}

// ImportBoxText: the text of the box that follows an import of `files`.
QString ImportBoxText(const QStringList& files) {
  SetHolidayFileChooser([files] { return files; });
  QString seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll.stop();
    seen = box->windowTitle() + QLatin1Char('\n') + box->text();
    box->accept();
  });
  poll.start(10);
  ImportHolidayFiles();
  SetHolidayFileChooser({});
  return seen;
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

  // The anniversary dialog in each script: every text it shows is the
  // converter's; the date box starts with the cell's lunar date in the
  // script; a date typed in that script is read, and the name is kept as
  // typed.
  void anniversaryDialog_data() {
    QTest::addColumn<Script>("script");
    QTest::newRow("simplified") << Script::Simplified;
    QTest::newRow("traditional") << Script::Traditional;
    QTest::newRow("Hong Kong") << Script::HongKong;
    QTest::newRow("Taiwan") << Script::Taiwan;
  }
  void anniversaryDialog() {
    QFETCH(Script, script);
    OpenCalendar();
    const DateValue day = MakeDate(2026, 1, 25, 0, 0, 0);  // 腊月初七
    std::map<QString, QString> simplified;
    {
      AnniversaryDialog dialog(day, calendarControls.window);
      simplified = ShownTexts(&dialog);
      simplified[QStringLiteral("date")] = dialog.findChild<QLineEdit*>(QStringLiteral("纪念日日期框"))->text();
    }
    QCOMPARE(simplified[QStringLiteral("date")], QStringLiteral("腊月初七"));
    QCOMPARE(simplified[QStringLiteral("纪念日提示")], QStringLiteral("请填写名称"));

    QCOMPARE(SetWindowScript(script), script);
    AnniversaryDialog dialog(day, calendarControls.window);
    auto* date = dialog.findChild<QLineEdit*>(QStringLiteral("纪念日日期框"));
    std::map<QString, QString> shown = ShownTexts(&dialog);
    shown[QStringLiteral("date")] = date->text();
    QCOMPARE(shown.size(), simplified.size());
    for (const auto& [name, text] : simplified) QCOMPARE(shown[name], Converted(script, text));
    const QString placeholder = QStringLiteral("可不填，如 1956");
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("纪念起始年框"))->placeholderText(), Converted(script, placeholder));

    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("添加纪念日按钮"));
    auto* hint = dialog.findChild<QLabel*>(QStringLiteral("纪念日提示"));
    dialog.findChild<QLineEdit*>(QStringLiteral("纪念日名称框"))->setText(QStringLiteral("妈妈生日"));
    QVERIFY(ok->isEnabled());  // the prefilled date in the script is read
    QCOMPARE(dialog.Entered()->date, (AnniversaryDate{AnniversaryCalendar::Lunar, 12, 7, false}));
    date->setText(Converted(script, QStringLiteral("闰四月初十")));
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.Entered()->date, (AnniversaryDate{AnniversaryCalendar::Lunar, 4, 10, true}));
    QCOMPARE(QString::fromStdString(dialog.Entered()->name), QStringLiteral("妈妈生日"));
    date->setText(Converted(script, QStringLiteral("闰十三月初十")));
    QVERIFY(!ok->isEnabled());
    QCOMPARE(hint->text(), Converted(script, QStringLiteral("农历日期写作 八月廿一、闰四月初十")));
    dialog.findChild<QRadioButton*>(QStringLiteral("公历纪念选框"))->setChecked(true);
    QCOMPARE(date->text(), QStringLiteral("1月25日"));
  }

  // The user's texts inside a system text stay as they are wherever they
  // stand; the rest is converted.
  void userTextsKept_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QString>("traditional");
    QTest::newRow("after a head") << QStringLiteral("纪念日：妈妈生日") << QStringList{QStringLiteral("妈妈生日")}
                                  << QStringLiteral("紀念日：妈妈生日");
    QTest::newRow("at the start, twice")
        << QStringLiteral("妈妈生日 70 岁生日 妈妈生日") << QStringList{QStringLiteral("妈妈生日")}
        << QStringLiteral("妈妈生日 70 歲生日 妈妈生日");
    QTest::newRow("two names") << QStringLiteral("两个：妈妈生日、爸爸生日")
                               << QStringList{QStringLiteral("爸爸生日"), QStringLiteral("妈妈生日")}
                               << QStringLiteral("兩個：妈妈生日、爸爸生日");
    QTest::newRow("the longer of two at one place")
        << QStringLiteral("删除妈妈生日") << QStringList{QStringLiteral("妈妈"), QStringLiteral("妈妈生日")}
        << QStringLiteral("刪除妈妈生日");
    QTest::newRow("an empty name") << QStringLiteral("阴历") << QStringList{QString()} << QStringLiteral("陰曆");
    QTest::newRow("a name not there") << QStringLiteral("阴历") << QStringList{QStringLiteral("张三")}
                                      << QStringLiteral("陰曆");
  }
  void userTextsKept() {
    QFETCH(QString, text);
    QFETCH(QStringList, kept);
    QFETCH(QString, traditional);
    QCOMPARE(InWindowScriptKeeping(text, kept), text);  // simplified
    SetWindowScript(Script::Traditional);
    QCOMPARE(InWindowScriptKeeping(text, kept), traditional);
  }

  // The grid's menu and tooltip name an anniversary as the user typed it,
  // in every script; only the words around the name are converted.
  void anniversaryNamesKept() {
    OpenCalendar();
    RunSteps(QStringLiteral("y:2026 m:2 d:17"));
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 2, 17, false}, 0, "妈妈生日"}});
    QVERIFY(ScriptItem("hant") != nullptr);
    QVERIFY(MenuTexts(17).contains(QStringLiteral("刪除紀念日「妈妈生日」")));
    const QPoint at = CellRect(DayCell(17)).center();
    QVERIFY(GridCellToolTip(at.x(), at.y(), nullptr).contains(QStringLiteral("紀念日：妈妈生日")));
    // With a first year the title shortens the name (妈妈 70 岁生日): the
    // part it keeps stays as typed too.
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 2, 17, false}, 1956, "妈妈生日"}});
    QVERIFY(GridCellToolTip(at.x(), at.y(), nullptr).contains(QStringLiteral("紀念日：妈妈 70 歲生日")));
    PutWindowAnniversaries({});
  }

  // The import box in traditional script: its words converted, the file's
  // name and the user's holiday file's path as they are.
  void importBoxKeepsPaths() {
    OpenCalendar();
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/国庆%2节假日.tsv");
    {
      QFile f(file);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("2027-10-01\t休\t国庆节\n");
    }
    QVERIFY(ScriptItem("hant") != nullptr);
    const QString text = ImportBoxText({file});
    const QString userFile = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/holidays.tsv");
    QCOMPARE(text, Converted(Script::Traditional, QStringLiteral("导入节假日安排")) + QLatin1Char('\n') +
                       QStringLiteral("国庆%2节假日.tsv") +
                       Converted(Script::Traditional, QStringLiteral("：2027年节假日安排，1 天\n新增 1 天，删除 0 天，更改 0 天，已写入 ")) +
                       userFile + Converted(Script::Traditional, QStringLiteral("。")));
    QFile::remove(userFile);
  }

  // An almanac window and an About window open while the script changes
  // are written again at once: every text the converter's writing of the
  // simplified one; back in simplified, exactly what they were.
  void openWindowsFollow_data() {
    QTest::addColumn<Script>("script");
    QTest::addColumn<QByteArray>("item");
    QTest::newRow("traditional") << Script::Traditional << QByteArray("hant");
    QTest::newRow("Hong Kong") << Script::HongKong << QByteArray("hk");
    QTest::newRow("Taiwan") << Script::Taiwan << QByteArray("tw");
  }
  void openWindowsFollow() {
    QFETCH(Script, script);
    QFETCH(QByteArray, item);
    OpenCalendar();
    OpenAlmanacOn(MakeDate(2026, 2, 17, 0, 0, 0));
    auto* almanac = calendarControls.window->findChild<QWidget*>(QStringLiteral("黄历窗口"));
    QVERIFY(almanac);
    WindowRef about = CreateAboutWindow();
    OnAboutWindowCreated(about);
    const std::map<QString, QString> almanacSimplified = ShownTexts(almanac), aboutSimplified = ShownTexts(about);

    QVERIFY(ScriptItem(item.constData()) != nullptr);
    int changed = 0;
    for (const auto& [window, simplified] :
         {std::pair<QWidget*, std::map<QString, QString>>{almanac, almanacSimplified}, {about, aboutSimplified}}) {
      const std::map<QString, QString> shown = ShownTexts(window);
      for (const auto& [name, text] : simplified) {
        QCOMPARE(shown.at(name), Converted(script, text));
        changed += shown.at(name) != text ? 1 : 0;
      }
    }
    QVERIFY(changed > 10);
    QCOMPARE(almanac->windowTitle(), Converted(script, almanacSimplified.at(QStringLiteral("(title)"))));
    // The main window's accessible names follow at once too.
    QCOMPARE(calendarControls.dateBoard->accessibleName(), QStringLiteral("月曆"));
    QCOMPARE(calendarControls.lunarMode->accessibleName(), Converted(script, QStringLiteral("阴历")));

    QVERIFY(ScriptItem("hans") != nullptr);
    QVERIFY(ShownTexts(almanac) == almanacSimplified);
    QVERIFY(ShownTexts(about) == aboutSimplified);
    QCOMPARE(calendarControls.dateBoard->accessibleName(), QStringLiteral("月历"));
    delete about;
    almanac->close();
  }

  // From one converted script straight to another (繁體, then 臺灣) with
  // the almanac and About windows open: every text is the Taiwan writing of
  // its simplified source. Taiwan's conversion of the traditional texts
  // would write 竖柱上梁 as 豎柱上樑 (of the simplified, 豎柱上梁); the
  // advice of 2026-02-02 (破) has it.
  void directSwitchBetweenConvertedScripts() {
    const ScriptConverter taiwan(Script::Taiwan), traditional(Script::Traditional);
    const QString words = QStringLiteral("竖柱上梁");
    QVERIFY(Converted(taiwan, Converted(traditional, words)) != Converted(taiwan, words));  // the trap is real
    OpenCalendar();
    RunSteps(QStringLiteral("y:2026 m:2 d:2 gz yj"));
    OpenAlmanacOn(MakeDate(2026, 2, 2, 0, 0, 0));
    auto* almanac = calendarControls.window->findChild<QWidget*>(QStringLiteral("黄历窗口"));
    QVERIFY(almanac);
    WindowRef about = CreateAboutWindow();
    OnAboutWindowCreated(about);
    QVERIFY(ScriptItem("hans") != nullptr);
    const std::map<QString, QString> window = WindowTexts(), almanacTexts = ShownTexts(almanac),
                                     aboutTexts = ShownTexts(about);

    QVERIFY(ScriptItem("hant") != nullptr);
    QVERIFY(ScriptItem("tw") != nullptr);
    QCOMPARE(static_cast<int>(WindowScript()), static_cast<int>(Script::Taiwan));
    for (const auto& [name, text] : window) QCOMPARE(Text(name.toUtf8().constData()), Converted(taiwan, text));
    for (const auto& [shownIn, simplified] :
         {std::pair<QWidget*, std::map<QString, QString>>{almanac, almanacTexts}, {about, aboutTexts}}) {
      const std::map<QString, QString> shown = ShownTexts(shownIn);
      for (const auto& [name, text] : simplified) QCOMPARE(shown.at(name), Converted(taiwan, text));
    }
    QString all = Text("编辑框1");
    for (const auto& [name, text] : ShownTexts(almanac)) all += text;
    QVERIFY(all.contains(QStringLiteral("丑時")));
    QVERIFY(!all.contains(QStringLiteral("醜時")));
    QVERIFY(all.contains(QStringLiteral("上梁")));
    QVERIFY(!all.contains(QStringLiteral("上樑")));

    QVERIFY(ScriptItem("hans") != nullptr);
    QVERIFY(WindowTexts() == window);
    QVERIFY(ShownTexts(almanac) == almanacTexts);
    delete about;
    almanac->close();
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
