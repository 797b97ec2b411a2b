// One window program at a time: a second start brings the running window
// forward and exits 0; a socket or lock left by a crash never stops a start.
// The program runs in separate processes, offscreen, in the test's own
// runtime folder.
#include <QFile>
#include <QSysInfo>
#include <cstring>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "gui_test_support.h"
#include "main_window/main_window.h"
#include "app/program_entry.h"
#include "runtime/shaped_window.h"
#include "runtime/single_instance.h"

namespace {

constexpr int kStartMs = 60000;  // a start under the sanitizers is slow

// The display the program started here reads, as its entry reads it.
QString ProgramDisplay() { return QString::fromStdString(ReadWindowEnvironment().display); }

void StartProgram(QProcess& program) {
  program.setProgram(QStringLiteral(QORVEL_PROGRAM));
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start();
}

// Answering: some program listens on the socket.
bool Answering() {
  QLocalSocket probe;
  probe.connectToServer(SingleInstance::SocketPath(ProgramDisplay()));
  return probe.waitForConnected(100);
}

void Stop(QProcess& program) {
  program.kill();
  program.waitForFinished(kStartMs);
}

// A socket file that nobody listens on, as a crashed program leaves it.
bool LeaveStaleSocket() {
  const QByteArray path = QFile::encodeName(SingleInstance::SocketPath(ProgramDisplay()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || path.size() >= int(sizeof address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), path.size());
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound && QFile::exists(SingleInstance::SocketPath(ProgramDisplay()));
}

// A lock file of a process that has ended.
bool LeaveStaleLock() {
  QProcess gone;
  gone.start(QStringLiteral("true"), {});
  if (!gone.waitForStarted(5000)) return false;
  const qint64 pid = gone.processId();
  if (!gone.waitForFinished(5000)) return false;
  QFile lock(SingleInstance::LockPath(ProgramDisplay()));
  if (!lock.open(QIODevice::WriteOnly)) return false;
  lock.write(QByteArray::number(pid) + "\nqorvel\n" +
             QSysInfo::machineHostName().toUtf8() + "\n");
  return true;
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    CloseAllWindows();
    QLocalServer::removeServer(SingleInstance::SocketPath(ProgramDisplay()));
    QFile::remove(SingleInstance::LockPath(ProgramDisplay()));
  }

  // This process runs the window, minimized; the program started a second
  // time restores it and exits 0.
  void aSecondStartBringsTheWindowForward() {
    SingleInstance instance(ProgramDisplay());
    QVERIFY(instance.Claim());
    QPointer<QWidget> main = LoadMainWindow();
    QObject::connect(&instance, &SingleInstance::activationRequested, [] { BringWindowForward(MainWindow()); });
    main->showMinimized();
    QTRY_VERIFY(main->isMinimized());
    QProcess second;
    StartProgram(second);
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, kStartMs);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QTRY_VERIFY(main && !main->isMinimized());
    QVERIFY(main->isVisible());
  }

  // Two programs: the second ends with 0 and the first keeps running.
  void twoPrograms() {
    QProcess first, second;
    StartProgram(first);
    QTRY_VERIFY_WITH_TIMEOUT(Answering(), kStartMs);
    StartProgram(second);
    QVERIFY(second.waitForFinished(kStartMs));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    Stop(first);
  }

  // What a crash leaves behind: the next start runs and answers later starts.
  void staleSocketOrLock_data() {
    QTest::addColumn<bool>("socket");
    QTest::addColumn<bool>("lock");
    QTest::newRow("a socket nobody listens on") << true << false;
    QTest::newRow("a lock of an ended process") << false << true;
    QTest::newRow("both") << true << true;
  }
  void staleSocketOrLock() {
    QFETCH(bool, socket);
    QFETCH(bool, lock);
    if (socket) QVERIFY(LeaveStaleSocket());
    if (lock) QVERIFY(LeaveStaleLock());
    QVERIFY(!Answering());
    QProcess first, second;
    StartProgram(first);
    QTRY_VERIFY_WITH_TIMEOUT(Answering(), kStartMs);
    QCOMPARE(first.state(), QProcess::Running);
    StartProgram(second);
    QVERIFY(second.waitForFinished(kStartMs));
    QCOMPARE(second.exitCode(), 0);
    Stop(first);
  }

  // The socket's name follows the display, made safe for a file name.
  void theDisplayNamesTheSocket() {
    const QString path = SingleInstance::SocketPath(QStringLiteral("../../x:1.0"));
    QVERIFY2(path.endsWith(QStringLiteral("/qorvel-.._.._x_1.0.socket")), qPrintable(path));
    QVERIFY(!path.contains(QStringLiteral("/../")));
  }
};

QORVEL_GUI_TEST_MAIN(SingleInstanceTest)
#include "single_instance_test.moc"
