// The main window: every control of the layout with its kind, place, text,
// colours and font, and the first steps of start-up.
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "gui_test_support.h"
#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
#include "app/program_entry.h"
#include "runtime/control_text.h"
#include "runtime/drawing_board.h"
#include "runtime/number_box.h"

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts from the window as laid out (CreateMainWindow); the
  // tests of what start-up does run OnMainWindowCreated themselves.
  void init() {
    CloseAllWindows();
    CreateMainWindow();
  }
  void cleanup() { CloseAllWindows(); }

  void controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");  // in the window (编辑框1: in 外形框3)
    QTest::addColumn<QString>("text");
    auto row = [](const char* name, const char* kind, QRect r, const char* text = "") {
      QTest::newRow(name) << QString::fromUtf8(name) << QString::fromLatin1(kind) << r << QString::fromUtf8(text);
    };
    row("外形框4", "QFrame", {8, 40, 421, 96});
    row("标签1", "QLabel", {12, 46, 200, 20});
    row("标签2", "QLabel", {224, 46, 200, 20});
    row("标签4", "QLabel", {152, 76, 128, 20});
    row("标签3", "QLabel", {12, 108, 412, 20});
    row("星期日", "QLabel", {8, 140, 61, 24}, "星期日");
    row("星期一", "QLabel", {68, 140, 61, 24}, "星期一");
    row("星期二", "QLabel", {128, 140, 61, 24}, "星期二");
    row("星期三", "QLabel", {186, 140, 61, 24}, "星期三");
    row("星期四", "QLabel", {246, 140, 61, 24}, "星期四");
    row("星期五", "QLabel", {306, 140, 61, 24}, "星期五");
    row("星期六", "QLabel", {365, 140, 61, 24}, "星期六");
    row("日期画板", "DrawingBoard", {8, 164, 421, 241});
    row("外形框2", "QFrame", {436, 40, 112, 200});
    row("阳历选框", "QRadioButton", {448, 49, 13, 13});
    row("年1", "QLabel", {464, 46, 24, 18}, "阳历");
    row("阴框", "QRadioButton", {496, 49, 13, 13});
    row("年2", "QLabel", {512, 46, 24, 18}, "阴历");
    row("闰", "QLabel", {464, 70, 24, 18});
    row("闰月选择框", "QCheckBox", {496, 72, 13, 13});
    row("年3", "QLabel", {512, 70, 24, 18}, "闰月");
    row("干支选框", "QCheckBox", {448, 98, 13, 13});
    row("年4", "QLabel", {464, 96, 24, 18}, "干支");
    row("月建选框", "QCheckBox", {496, 98, 13, 13});
    row("年5", "QLabel", {512, 96, 24, 18}, "月建");
    row("属相签", "QLabel", {448, 120, 12, 18});
    row("年编辑框", "NumberBox", {468, 118, 35, 22}, "2000");
    row("月编辑框", "NumberBox", {481, 142, 22, 22});
    row("日编辑框", "NumberBox", {481, 166, 22, 22});
    row("时编辑框", "NumberBox", {481, 190, 22, 22});
    row("分编辑框", "NumberBox", {481, 214, 22, 22});
    row("年", "QLabel", {526, 119, 12, 18}, "年");
    row("月", "QLabel", {526, 142, 12, 18}, "月");
    row("日", "QLabel", {526, 165, 12, 18}, "日");
    row("时", "QLabel", {526, 188, 12, 18}, "时");
    row("分", "QLabel", {526, 214, 12, 18}, "分");
    row("外形框3", "QFrame", {436, 248, 112, 200});
    row("编辑框1", "QPlainTextEdit", {4, 4, 104, 188});
    row("外形框1", "QFrame", {8, 416, 312, 32});
    row("节气编辑框", "NumberBox", {19, 424, 23, 18});
    row("节气时间标签", "QLabel", {73, 427, 239, 13});
    row("外形框6", "QFrame", {328, 416, 101, 32});
    row("图片框2", "QLabel", {362, 425, 64, 15});
  }
  void controls() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QWidget* control = MainControl(name);
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->geometry(), geometry);
    QVERIFY(control->isVisibleTo(MainWindow()));
    if (name != QStringLiteral("编辑框1")) QCOMPARE(ControlText(control), text);
    QCOMPARE(MainWindow()->findChildren<QWidget*>(name).size(), 1);
  }

  void windowAndCaptionBoard() {
    QWidget* window = MainWindow();
    QCOMPARE(MainControl(QStringLiteral("画板1"))->geometry(), QRect(199, 16, 32, 16));
    OnMainWindowCreated();
    QCOMPARE(window->windowTitle(), QStringLiteral("QorvelV3.5 www.qorvel.example.org"));
    QCOMPARE(window->geometry(), QRect(50, 50, 556, 456));
    QVERIFY(window->isVisible());
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    auto* board = MainControl<DrawingBoard>(QStringLiteral("画板1"));
    QVERIFY(board);
    QCOMPARE(board->geometry(), QRect(0, 0, 556, 456));
    QCOMPARE(window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).first(), board);
    QCOMPARE(board->TextColour(), QColor(255, 255, 255));
    QVERIFY(board->BackgroundColour() != QColor(0, 0, 0));
  }

  void fontsAreSongAtTheirHeights_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    for (const char* n : {"标签1", "标签2", "标签4", "标签3", "年编辑框", "月编辑框", "日编辑框", "时编辑框", "分编辑框"})
      QTest::newRow(n) << QString::fromUtf8(n) << 14;
    for (const char* n : {"日期画板", "年1", "年2", "闰", "年3", "年4", "年5", "属相签", "年", "月", "日", "时", "分",
                          "节气编辑框", "节气时间标签", "星期日", "星期六"})
      QTest::newRow(n) << QString::fromUtf8(n) << 12;
  }
  void fontsAreSongAtTheirHeights() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    const QFont font = MainControl(name)->font();
    QCOMPARE(font.family(), QStringLiteral("宋体"));
    QCOMPARE(font.pixelSize(), pixels);
    // "宋体" resolves to an installed Song face, not a fallback of another style.
    const QString face = QFontInfo(font).family();
    QVERIFY2(face.contains(QStringLiteral("Ming")) || face.contains(QStringLiteral("Serif CJK")) ||
                 face.contains(QStringLiteral("Sung")) || face.contains(QStringLiteral("Song")),
             qPrintable(face));
  }

  void coloursOfTheLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");
    const QColor navy(0, 0, 128), white(255, 255, 255);
    QTest::newRow("标签1 navy") << "标签1" << QPalette::WindowText << navy;
    QTest::newRow("标签1 on white") << "标签1" << QPalette::Window << white;
    QTest::newRow("标签3 red") << "标签3" << QPalette::WindowText << QColor(255, 0, 0);
    QTest::newRow("星期日 red") << "星期日" << QPalette::WindowText << QColor(255, 0, 0);
    QTest::newRow("星期三 black") << "星期三" << QPalette::WindowText << QColor(0, 0, 0);
    QTest::newRow("星期六 blue") << "星期六" << QPalette::WindowText << QColor(0, 0, 255);
    QTest::newRow("年编辑框 navy") << "年编辑框" << QPalette::Text << navy;
    QTest::newRow("年编辑框 on white") << "年编辑框" << QPalette::Base << white;
    QTest::newRow("节气编辑框 navy") << "节气编辑框" << QPalette::Text << navy;
    QTest::newRow("节气时间标签 navy") << "节气时间标签" << QPalette::WindowText << navy;
    QTest::newRow("编辑框1 black") << "编辑框1" << QPalette::Text << QColor(0, 0, 0);
    QTest::newRow("编辑框1 on white") << "编辑框1" << QPalette::Base << white;
  }
  void coloursOfTheLayout() {
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    QCOMPARE(MainControl(name)->palette().color(role), colour);
  }

  void numberBoxesAndTheirSpinButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("centred");
    QTest::newRow("年编辑框") << "年编辑框" << 4 << 100 << 9999 << false;
    QTest::newRow("月编辑框") << "月编辑框" << 2 << 1 << 12 << true;
    QTest::newRow("日编辑框") << "日编辑框" << 2 << 1 << 31 << true;
    QTest::newRow("时编辑框") << "时编辑框" << 2 << 0 << 23 << true;
    QTest::newRow("分编辑框") << "分编辑框" << 2 << 0 << 59 << true;
    QTest::newRow("节气编辑框") << "节气编辑框" << 2 << 1 << 24 << true;
  }
  void numberBoxesAndTheirSpinButtons() {
    QFETCH(QString, name);
    QFETCH(int, maxLength);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(bool, centred);
    auto* box = MainControl<NumberBox>(name);
    QVERIFY(box);
    QCOMPARE(box->MaxLength(), maxLength);
    QCOMPARE(box->SpinLower(), lower);
    QCOMPARE(box->SpinUpper(), upper);
    QCOMPARE(bool(box->alignment() & Qt::AlignHCenter), centred);
    QWidget* buttons = MainControl(name + QStringLiteral("调节器"));
    QVERIFY(buttons);
    QCOMPARE(buttons->geometry().left(), box->geometry().right() + 1);
    QCOMPARE(buttons->geometry().top(), box->geometry().top());
  }

  void initialChoices() {
    QVERIFY(MainControl<QRadioButton>(QStringLiteral("阳历选框"))->isChecked());
    QVERIFY(!MainControl<QRadioButton>(QStringLiteral("阴框"))->isChecked());
    QVERIFY(!MainControl<QCheckBox>(QStringLiteral("闰月选择框"))->isChecked());
    QVERIFY(!MainControl(QStringLiteral("闰月选择框"))->isEnabled());
    QVERIFY(!MainControl<QCheckBox>(QStringLiteral("干支选框"))->isChecked());
    QVERIFY(!MainControl<QCheckBox>(QStringLiteral("月建选框"))->isChecked());
    QVERIFY(!MainControl<QLabel>(QStringLiteral("图片框2"))->pixmap().isNull());
    auto* text = MainControl<QPlainTextEdit>(QStringLiteral("编辑框1"));
    QCOMPARE(text->parentWidget(), MainControl(QStringLiteral("外形框3")));
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->frameShape(), QFrame::NoFrame);
  }

  void startUpWritesTheDescriptionAndSkinsTheWindow() {
    OnMainWindowCreated();
    QCOMPARE(ControlText(MainControl(QStringLiteral("编辑框1"))),
             QStringLiteral("本软件包括阳历、阴历、闰年、闰月、各种节日、节气、天干地支、属相、星座、星期、"
                            "传统黄道吉日（黄色）的显示以及每日宜忌提示等。\r\n\r\n"
                            "公元记年：0100年-9999年；阴历记年：1881年-2060年；干支记年：1901年-2048年。"));
    QCOMPARE(appState.mainFrameWindow, MainWindow());
    QCOMPARE(appState.mainFrameKnown, 5);
    QCOMPARE(appState.dayFromGridClick, 0);
    QCOMPARE(appState.startupGuard, 0);
  }

  void startUpClearsAGridClickAndGuardsTheFields() {
    // A grid click left over from before start-up is forgotten; while the
    // window is skinned the guard is up.
    CloseAllWindows();
    appState.dayFromGridClick = 1;
    WindowRef window = CreateMainWindow();
    window->installEventFilter(this);  // notes startupGuard when the skin shows the window
    guardDuringShow_ = -1;
    OnMainWindowCreated();
    QCOMPARE(guardDuringShow_, 1);
    QCOMPARE(appState.dayFromGridClick, 0);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) guardDuringShow_ = appState.startupGuard;
    return false;
  }

 private:
  int guardDuringShow_ = -1;
};

QORVEL_GUI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
