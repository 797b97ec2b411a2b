// The program's life: closing the main window ends the event loop with exit
// code 0, also after the About window has been opened; without a display the
// program says so instead of aborting.
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include "gui_test_support.h"
#include "main_window/main_window.h"
#include "app/program_entry.h"

class ProgramExitTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { CloseAllWindows(); }

  void closingTheMainWindowExitsWithZero_data() {
    QTest::addColumn<bool>("openAboutFirst");
    QTest::newRow("straight away") << false;
    QTest::newRow("after the About window") << true;
  }
  void closingTheMainWindowExitsWithZero() {
    QFETCH(bool, openAboutFirst);
    InitAppState();
    QPointer<QWidget> main = LoadMainWindow();
    bool aboutSeen = false;
    QTimer::singleShot(0, [&] {
      if (openAboutFirst) {
        QTimer::singleShot(0, [&] {
          QWidget* about = QApplication::activeModalWidget();
          aboutSeen = about != nullptr;
          if (about) PressAt(about, QPoint(425 - 14, 20));
        });
        QWidget* logo = main->findChild<QWidget*>(QStringLiteral("图片框2"));
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, logo->geometry().center());
      }
      PressAt(main, QPoint(556 - 14, 20));
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });  // a hang fails instead of blocking
    const int code = RunMainEventLoop();
    QCOMPARE(code, 0);
    QVERIFY(!main);
    QVERIFY(MainWindow() == nullptr);
    QCOMPARE(aboutSeen, openAboutFirst);
  }

  void withoutADisplayTheProgramSaysSo() {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QORVEL_PROGRAM), {});
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
    QVERIFY(err.contains(QStringLiteral("no display")));
    QVERIFY(err.contains(QStringLiteral("xvfb-run -a")));
  }
};

QORVEL_GUI_TEST_MAIN(ProgramExitTest)
#include "program_exit_test.moc"
