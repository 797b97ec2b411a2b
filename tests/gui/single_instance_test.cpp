// One window program at a time, through the session bus: a second start
// hands its request to the running program and exits 0 (`qorvel`: the
// window comes forward, also the hidden window of `qorvel --tray`;
// `--today`: the window on today; `--tray`: the tray starts there), and
// Open imports holiday files over the window; a crashed program leaves
// nothing that stops a start; without a session bus, or when the name's
// owner does not answer as the program does, the window runs alone and says
// so once. The org.freedesktop.Application interface answers each
// malformed call (hostile arguments, then a seeded random batch) with an
// error and changes nothing.
// This process plays the running program where what it does must be seen;
// the later starts are the program itself, offscreen, on the test's own
// session bus with the test's XDG folders.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <csignal>

#include "app/program_entry.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "runtime/app_state.h"
#include "runtime/shaped_window.h"
#include "runtime/single_instance.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/private_session_bus.h"
#include "tests/gui/status_notifier_host.h"
#include "tray/tray.h"

namespace {

constexpr int kStartMs = 60000;  // a start under the sanitizers is slow
const QString kId = QStringLiteral("org.example.qorvel.Qorvel");
const QString kPath = QStringLiteral("/org/example/qorvel/Qorvel");
const QString kInterface = QStringLiteral("org.freedesktop.Application");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");

void StartProgram(QProcess& program, const QStringList& arguments = {}) {
  program.setProgram(QStringLiteral(QORVEL_PROGRAM));
  program.setArguments(arguments);
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start();
}

// SecondStart: the program started with `arguments` ends by itself with 0.
bool SecondStart(const QStringList& arguments = {}) {
  QProcess second;
  StartProgram(second, arguments);
  // This process's events run meanwhile: it may be the one asked.
  QDeadlineTimer deadline(kStartMs);
  while (second.state() != QProcess::NotRunning && !deadline.hasExpired()) QTest::qWait(10);
  return second.state() == QProcess::NotRunning && second.exitStatus() == QProcess::NormalExit &&
         second.exitCode() == 0;
}

// CloseProgramWindows: every window closed inside the application's event
// loop, as in the program: a window built to end the program with it
// (app/program_entry.h) then ends this loop, not a later one.
void CloseProgramWindows() {
  QTimer::singleShot(0, [] {
    CloseAllWindows();
    QCoreApplication::exit(0);
  });
  QCoreApplication::exec();
}

// Owned: some program owns the application's name.
bool Owned() { return QDBusConnection::sessionBus().interface()->isServiceRegistered(kId).value(); }

void Stop(QProcess& program) {
  program.kill();
  program.waitForFinished(kStartMs);
}

// Caller: a connection of its own to the test's bus, from which the
// interface is called as another program would call it.
QDBusConnection Caller() {
  return QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                       QStringLiteral("caller"));
}

QDBusMessage CallInterface(const QString& method, const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(kId, kPath, kInterface, method);
  call.setArguments(arguments);
  return Caller().call(call, QDBus::BlockWithGui, 10000);
}

QString FileUri(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

QString UserHolidayFile() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/holidays.tsv"); }

// Requests: the three signals of a SingleInstance, counted.
struct Requests {
  explicit Requests(SingleInstance& instance)
      : activate(&instance, &SingleInstance::activationRequested),
        action(&instance, &SingleInstance::actionRequested),
        open(&instance, &SingleInstance::openRequested) {}
  int Count() const { return activate.count() + action.count() + open.count(); }
  QSignalSpy activate, action, open;
};

// RandomValue: a value of a random D-Bus type, sometimes one the interface
// takes (a name of an action, a file's URI, platform data).
QVariant RandomValue(QRandomGenerator& random, const QStringList& words, int depth = 0) {
  switch (random.bounded(depth < 2 ? 8 : 5)) {
    case 0: return static_cast<int>(random.generate());
    case 1: return words[random.bounded(words.size())];
    case 2: return random.bounded(2) == 1;
    case 3: return QVariant::fromValue(QDBusObjectPath(QStringLiteral("/x")));
    case 4: {
      QStringList list;
      for (int i = random.bounded(3); i > 0; --i) list << words[random.bounded(words.size())];
      return list;
    }
    case 5: {
      QVariantList list;
      for (int i = random.bounded(3); i > 0; --i) list << RandomValue(random, words, depth + 1);
      return list;
    }
    case 6: {
      QVariantMap map;
      for (int i = random.bounded(3); i > 0; --i)
        map.insert(words[random.bounded(words.size())], RandomValue(random, words, depth + 1));
      return map;
    }
    default: return QVariant::fromValue(QDBusVariant(RandomValue(random, words, depth + 1)));
  }
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

  QTemporaryDir files_;

 private slots:
  void init() { QVERIFY(!Owned()); }
  void cleanup() {
    CloseProgramWindows();
    // The program never outlives its window; the next test's does not find
    // this one's controls.
    calendarControls = CalendarControls{};
    QFile::remove(UserHolidayFile());
    QTRY_VERIFY(!Owned());
  }

  // This process runs the window, minimized; the program started a second
  // time restores it and exits 0.
  void aSecondStartBringsTheWindowForward() {
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(), SingleInstance::Claimed::kFirst);
    ProgramRequests requests(instance, ReadWindowEnvironment());
    QPointer<QWidget> main = LoadMainWindow();
    main->showMinimized();
    QTRY_VERIFY(main->isMinimized());
    QVERIFY(SecondStart());
    QTRY_VERIFY(main && !main->isMinimized());
    QVERIFY(main->isVisible());
  }

  // `qorvel --today` shows the running window on today, from another day.
  void aSecondStartForTodayShowsToday() {
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(), SingleInstance::Claimed::kFirst);
    ProgramRequests requests(instance, ReadWindowEnvironment());
    QPointer<QWidget> main = LoadMainWindow();
    SelectDate(MakeDate(2006, 8, 24, 0, 0, 0));
    main->hide();
    QVERIFY(SecondStart({QStringLiteral("--today")}));
    QTRY_VERIFY(main->isVisible());
    QCOMPARE(DayNumber(appState.selectedDate), DayNumber(TestClockMoment()));
  }

  // `qorvel --tray` while the window runs starts the tray in that program;
  // the window stays, and a second tray is not started.
  void aSecondStartForTheTrayStartsItThere() {
    StatusNotifierHost panel(QStringLiteral(QORVEL_SNI_WATCHER));
    QVERIFY(panel.Ready() && panel.HostRegistered());
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(), SingleInstance::Claimed::kFirst);
    ProgramRequests requests(instance, ReadWindowEnvironment());
    QPointer<QWidget> main = LoadMainWindow();
    QVERIFY(SecondStart({QStringLiteral("--tray")}));
    QTRY_VERIFY(requests.RunningTray() != nullptr);
    QVERIFY(requests.RunningTray()->Item() != nullptr);
    QVERIFY(main->isVisible());
    QTRY_COMPARE(panel.Items().size(), 1);
    Tray* tray = requests.RunningTray();
    QVERIFY(SecondStart({QStringLiteral("--tray")}));
    QCOMPARE(requests.RunningTray(), tray);
    QCOMPARE(panel.Items().size(), 1);
    // With the tray, closing the window hides it.
    main->close();
    DeleteLaterNow();
    QVERIFY(main && !main->isVisible());
  }

  // `qorvel --tray` (here, under a panel that shows the item, so that the
  // window is built hidden) and then `qorvel`: the running window shows.
  void theTrayThenTheWindow() {
    StatusNotifierHost panel(QStringLiteral(QORVEL_SNI_WATCHER));
    QVERIFY(panel.Ready() && panel.HostRegistered());
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(kTrayAction), SingleInstance::Claimed::kFirst);
    ProgramRequests requests(instance, ReadWindowEnvironment());
    requests.StartTrayOnce();
    QTRY_VERIFY(MainWindow() != nullptr);
    QPointer<QWidget> main = MainWindow();
    QVERIFY(!main->isVisible());
    QVERIFY(SecondStart());
    QTRY_VERIFY(main && main->isVisible());
  }

  // Two programs: the second ends with 0 and the first keeps running.
  void twoPrograms() {
    QProcess first;
    StartProgram(first);
    QTRY_VERIFY_WITH_TIMEOUT(Owned(), kStartMs);
    QVERIFY(SecondStart());
    QCOMPARE(first.state(), QProcess::Running);
    Stop(first);
  }

  // A crashed program leaves nothing behind: the bus frees the name with
  // the process, the next start owns it and answers later starts.
  void aCrashLeavesNothingBehind() {
    QProcess crashed, next;
    StartProgram(crashed);
    QTRY_VERIFY_WITH_TIMEOUT(Owned(), kStartMs);
    ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
    QVERIFY(crashed.waitForFinished(kStartMs));
    QTRY_VERIFY(!Owned());
    StartProgram(next);
    QTRY_VERIFY_WITH_TIMEOUT(Owned(), kStartMs);
    QVERIFY(SecondStart());
    QCOMPARE(next.state(), QProcess::Running);
    Stop(next);
  }

  // The bus name is the application id, and the object path is made from
  // it as GApplication makes it.
  void theApplicationIdNamesTheBusNameAndPath_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("path");
    QTest::newRow("Qorvel's") << kId << kPath;
    QTest::newRow("a '-' in the id") << QStringLiteral("org.example.my-app.App")
                                     << QStringLiteral("/org/example/my_app/App");
  }
  void theApplicationIdNamesTheBusNameAndPath() {
    QFETCH(QString, id);
    QFETCH(QString, path);
    QCOMPARE(SingleInstance::BusName(id), id);
    QCOMPARE(SingleInstance::ObjectPath(id), path);
  }

  // Without a session bus two windows run, each saying so once.
  void withoutASessionBusTheWindowRunsAlone() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=") + files_.filePath(QStringLiteral("no-bus")));
    QProcess first, second;
    QByteArray firstSaid, secondSaid;
    for (QProcess* program : {&first, &second}) {
      program->setProcessEnvironment(environment);
      program->setProgram(QStringLiteral(QORVEL_PROGRAM));
      program->start();
    }
    QTRY_VERIFY_WITH_TIMEOUT((firstSaid += first.readAllStandardError()).contains("session bus") &&
                                 (secondSaid += second.readAllStandardError()).contains("session bus"),
                             kStartMs);
    QTest::qWait(500);
    QCOMPARE(first.state(), QProcess::Running);
    QCOMPARE(second.state(), QProcess::Running);
    for (QProcess* program : {&first, &second}) Stop(*program);
    firstSaid += first.readAllStandardError();
    secondSaid += second.readAllStandardError();
    for (const QByteArray& said : {firstSaid, secondSaid}) {
      QCOMPARE(said.count("session bus"), 1);
      QVERIFY2(said.contains("qorvel: there is no session bus; this window runs alone"), said.constData());
    }
  }

  // A name held by something that does not answer as the program does (an
  // error, here: no object at the path): the start runs alone, saying so.
  void anOwnerThatDoesNotAnswerLeavesTheStartAlone() {
    QDBusConnection squatter = Caller();
    QVERIFY(squatter.registerService(kId));
    QProcess program;
    program.start(QStringLiteral(QORVEL_PROGRAM), {});
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains("does not answer"), kStartMs);
    QVERIFY2(said.contains("qorvel: the running Qorvel does not answer on the session bus; this window runs alone"),
             said.constData());
    QCOMPARE(program.state(), QProcess::Running);
    Stop(program);
    QVERIFY(squatter.unregisterService(kId));
  }

  // Open: a holiday arrangement imported over the window brought forward,
  // its box saying what was added, the user's file written.
  void openImportsHolidayFiles() {
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(), SingleInstance::Claimed::kFirst);
    ProgramRequests requests(instance, ReadWindowEnvironment());
    const QString file = files_.filePath(QStringLiteral("2027.tsv"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write("2027-10-01\t休\t国庆节\n2027-10-02\t休\t国庆节\n2027-10-03\t休\t国庆节\n");
    out.close();
    QString seen;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !seen.isEmpty()) return;
      seen = box->objectName() + QLatin1Char(' ') + box->text();
      box->accept();
    });
    poll.start(10);
    const QDBusMessage answer = CallInterface(QStringLiteral("Open"), {QStringList{FileUri(file)}, QVariantMap()});
    QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(!seen.isEmpty());
    QVERIFY2(seen.startsWith(QStringLiteral("节假日导入框 2027.tsv：2027年节假日安排，3 天")), qPrintable(seen));
    QVERIFY(MainWindow() && MainWindow()->isVisible());
    QVERIFY(QFile::exists(UserHolidayFile()));
  }

  // Hostile calls: each answered with its error, and nothing done: no
  // request reaches the program, which builds no window and imports
  // nothing.
  void malformedCallsChangeNothing_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    const QString missing = FileUri(files_.filePath(QStringLiteral("missing.tsv")));
    const QString good = FileUri(QStringLiteral(QORVEL_SOURCE_DIR "/tests/holiday_import/data/2025.tsv"));
    const QVariantMap none;
    const auto data = [](const char* key, const QVariant& value) { return QVariantMap{{QString::fromLatin1(key), value}}; };
    QTest::newRow("Activate without platform_data") << "Activate" << QVariantList() << kUnknownMethod;
    QTest::newRow("Activate with a number") << "Activate" << QVariantList{7} << kUnknownMethod;
    QTest::newRow("Activate with two dictionaries") << "Activate" << QVariantList{none, none} << kUnknownMethod;
    QTest::newRow("Activate with a token that is a number")
        << "Activate" << QVariantList{data("activation-token", 5)} << kInvalidArgs;
    QTest::newRow("Activate with a startup id that is a list")
        << "Activate" << QVariantList{data("desktop-startup-id", QStringList{QStringLiteral("a")})} << kInvalidArgs;
    QTest::newRow("an action that does not exist")
        << "ActivateAction" << QVariantList{QStringLiteral("quit"), QVariantList(), none} << kInvalidArgs;
    QTest::newRow("an action without a name")
        << "ActivateAction" << QVariantList{QString(), QVariantList(), none} << kInvalidArgs;
    QTest::newRow("an action's name in another case")
        << "ActivateAction" << QVariantList{QStringLiteral("Today"), QVariantList(), none} << kInvalidArgs;
    QTest::newRow("a parameter for today")
        << "ActivateAction" << QVariantList{QStringLiteral("today"), QVariantList{1}, none} << kInvalidArgs;
    QTest::newRow("the parameter as a string")
        << "ActivateAction" << QVariantList{QStringLiteral("today"), QStringLiteral("x"), none} << kUnknownMethod;
    QTest::newRow("an action with a token that is a truth value")
        << "ActivateAction" << QVariantList{QStringLiteral("tray"), QVariantList(), data("activation-token", true)}
        << kInvalidArgs;
    QTest::newRow("Open with no file") << "Open" << QVariantList{QStringList(), none} << kInvalidArgs;
    QTest::newRow("Open a file that does not exist") << "Open" << QVariantList{QStringList{missing}, none}
                                                     << kInvalidArgs;
    QTest::newRow("Open a folder") << "Open" << QVariantList{QStringList{FileUri(files_.path())}, none}
                                   << kInvalidArgs;
    QTest::newRow("Open a path that is no URI")
        << "Open" << QVariantList{QStringList{QStringLiteral(QORVEL_SOURCE_DIR "/tests/holiday_import/data/2025.tsv")}, none}
        << kInvalidArgs;
    QTest::newRow("Open a web address")
        << "Open" << QVariantList{QStringList{QStringLiteral("https://example.org/2025.tsv")}, none} << kInvalidArgs;
    QTest::newRow("Open a file on another host")
        << "Open" << QVariantList{QStringList{QStringLiteral("file://example.org/etc/hostname")}, none}
        << kInvalidArgs;
    QTest::newRow("Open a URI that does not parse")
        << "Open" << QVariantList{QStringList{QStringLiteral("file:///%zz")}, none} << kInvalidArgs;
    QTest::newRow("Open a good file and a missing one")
        << "Open" << QVariantList{QStringList{good, missing}, none} << kInvalidArgs;
    QTest::newRow("Open with one URI instead of a list") << "Open" << QVariantList{good, none} << kUnknownMethod;
    QTest::newRow("a method the interface has not") << "Quit" << QVariantList{none} << kUnknownMethod;
  }
  void malformedCallsChangeNothing() {
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(), SingleInstance::Claimed::kFirst);
    ProgramRequests requests(instance, ReadWindowEnvironment());
    const Requests asked(instance);
    const QDBusMessage answer = CallInterface(method, arguments);
    QCOMPARE(answer.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(answer.errorName(), error);
    QTest::qWait(50);
    QCOMPARE(asked.Count(), 0);
    QVERIFY(MainWindow() == nullptr);
    QVERIFY(requests.RunningTray() == nullptr);
    QVERIFY(!QFile::exists(UserHolidayFile()));
    // The program still answers a good call.
    QCOMPARE(CallInterface(QStringLiteral("ActivateAction"), {QStringLiteral("today"), QVariantList(), QVariantMap()})
                 .type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(asked.action.count(), 1);
  }

  // Good calls each ask once; the launcher's activation token is kept for the window's activation, and platform
  // data the program does not read may hold anything.
  void goodCallsAskOnce() {
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(), SingleInstance::Claimed::kFirst);
    const Requests asked(instance);
    const QString good = QStringLiteral(QORVEL_SOURCE_DIR "/tests/holiday_import/data/2025.tsv");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    const QVariantMap data{{QStringLiteral("activation-token"), QStringLiteral("token-1")},
                           {QStringLiteral("x-anything"), QVariantList{1, QStringLiteral("two")}}};
    QCOMPARE(CallInterface(QStringLiteral("Activate"), {data}).type(), QDBusMessage::ReplyMessage);
    QTRY_COMPARE(asked.activate.count(), 1);
    QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-1"));
    qunsetenv("XDG_ACTIVATION_TOKEN");
    for (const char* action : {"today", "tray"}) {
      QCOMPARE(CallInterface(QStringLiteral("ActivateAction"), {QString::fromLatin1(action), QVariantList(), QVariantMap()})
                   .type(),
               QDBusMessage::ReplyMessage);
    }
    QCOMPARE(CallInterface(QStringLiteral("Open"), {QStringList{FileUri(good)}, QVariantMap()}).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(asked.action.count(), 2);
    QCOMPARE(asked.action.at(0).at(0).toString(), QStringLiteral("today"));
    QCOMPARE(asked.action.at(1).at(0).toString(), QStringLiteral("tray"));
    QTRY_COMPARE(asked.open.count(), 1);
    QCOMPARE(asked.open.at(0).at(0).toStringList(), QStringList{QFileInfo(good).absoluteFilePath()});
    QCOMPARE(asked.Count(), 4);
  }

  // Random calls, of the three methods and others, with random arguments:
  // each is answered, an error asks nothing and a success asks exactly
  // once; the program answers a good call afterwards.
  void randomCallsAnswerOrAskOnce() {
    SingleInstance instance(kId, ProgramActions());
    QCOMPARE(instance.Claim(), SingleInstance::Claimed::kFirst);
    const Requests asked(instance);
    const QStringList words{QStringLiteral("today"), QStringLiteral("tray"), QString(), QStringLiteral("activation-token"),
                            QStringLiteral("desktop-startup-id"), QStringLiteral("file:///nonexistent"),
                            FileUri(QStringLiteral(QORVEL_SOURCE_DIR "/tests/holiday_import/data/2025.tsv")),
                            QStringLiteral("\u4e07\u5e74\u5386"), QString(300, QLatin1Char('x'))};
    const QStringList methods{QStringLiteral("Activate"), QStringLiteral("ActivateAction"), QStringLiteral("Open"),
                              QStringLiteral("Introspect")};
    QRandomGenerator random(20260217);
    int accepted = 0;
    for (int i = 0; i < 300; ++i) {
      QVariantList arguments;
      for (int n = random.bounded(4); n > 0; --n) arguments << RandomValue(random, words);
      const int before = asked.Count();
      const QDBusMessage answer = CallInterface(methods[random.bounded(methods.size())], arguments);
      QVERIFY(answer.type() == QDBusMessage::ReplyMessage || answer.type() == QDBusMessage::ErrorMessage);
      const int expected = before + (answer.type() == QDBusMessage::ReplyMessage ? 1 : 0);
      QTRY_COMPARE(asked.Count(), expected);
      accepted += expected - before;
    }
    QTest::qWait(50);
    QCOMPARE(asked.Count(), accepted);
    QVERIFY2(accepted > 0 && accepted < 300, qPrintable(QString::number(accepted)));  // both answers were given
    QCOMPARE(CallInterface(QStringLiteral("Activate"), {QVariantMap()}).type(), QDBusMessage::ReplyMessage);
  }
};

// main: fresh runtime, configuration, data and state folders, and a
// session bus of the test's own.
int main(int argc, char** argv) {
  QTemporaryDir runtimeDir, configDir, dataDir, stateDir;
  QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
  qputenv("XDG_STATE_HOME", stateDir.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  StopWindowClockAt(TestClockMoment());
  InitAppState();
  PrivateSessionBus bus;
  if (!bus.Started()) {
    std::fputs("single_instance_test: dbus-daemon did not start\n", stderr);
    return 1;
  }
  int result = 1;
  {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(kId);
    InstallSongFontSubstitutes();
    SingleInstanceTest test;
    result = QTest::qExec(&test, argc, argv);
  }
  return result;
}

#include "single_instance_test.moc"
