// The tray's reminders under a misbehaving desktop, on a private session bus
// the test starts (and stops and starts again), with a notification server
// in a process of its own (fake_notification_daemon): one that accepts,
// answers with an error, never answers, or exits in the middle of the call;
// a bus that goes away and comes back; a state file on a full disk and a
// state folder that cannot be written. In every case no reminder is
// recorded as sent unless the server or the tray's own message showed it,
// none is shown twice, and the tray's menu opens while a call hangs.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <string>

#include <unistd.h>

#include "anniversaries/anniversary.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_handlers.h"
#include "reminders/sent_reminders.h"
#include "runtime/app_state.h"
#include "runtime/song_font.h"
#include "tests/full_disk.h"
#include "tests/window_test_clock.h"
#include "tray/desktop_notifier.h"
#include "tray/reminder_check.h"
#include "tray/tray.h"

namespace {

constexpr const char* kId = "org.example.qorvel.Qorvel";
// How long a server may take in these tests (the program gives it 5 s).
constexpr int kAnswerMilliseconds = 400;

// SessionBus: the tests' session bus, a dbus-daemon at a fixed address in a
// folder of the test's, so that it can be stopped and started again there.
class SessionBus {
 public:
  explicit SessionBus(const QString& folder)
      : address_(QStringLiteral("unix:path=") + folder + QStringLiteral("/bus")) {}
  ~SessionBus() { Stop(); }

  const QString& Address() const { return address_; }

  bool Start() {
    QFile::remove(address_.mid(10));
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--address=") + address_,
                                                   QStringLiteral("--print-address=1")});
    return daemon_.waitForStarted(10000) && daemon_.waitForReadyRead(10000);
  }
  void Stop() {
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    daemon_.waitForFinished(10000);
  }

 private:
  QString address_;
  QProcess daemon_;
};
SessionBus* sessionBus = nullptr;

// NotificationServer: fake_notification_daemon in one of its modes, on the
// tests' bus while it lives.
class NotificationServer {
 public:
  explicit NotificationServer(const QString& mode) {
    process_.start(QStringLiteral(QORVEL_FAKE_NOTIFICATION_DAEMON), {mode});
    ready_ = process_.waitForReadyRead(10000) && process_.readLine().trimmed() == "ready";
  }
  ~NotificationServer() {
    process_.kill();
    process_.waitForFinished(10000);
  }
  bool Ready() const { return ready_; }

  // Calls: each notification the server was sent, "SUMMARY|BODY".
  QStringList Calls() {
    while (process_.canReadLine()) {
      const QString line = QString::fromUtf8(process_.readLine()).trimmed();
      if (line.startsWith(QStringLiteral("notify "))) calls_ << line.mid(7);
    }
    return calls_;
  }

 private:
  QProcess process_;
  bool ready_ = false;
  QStringList calls_;
};

// TrayMessages: the tray's own message, which works or not as the test says.
struct TrayMessages {
  bool works = true;
  QStringList shown;
  ReminderCheck::Fallback Fallback() {
    return [this](const QString& title, const QString& body) {
      if (works) shown << title + QLatin1Char('|') + body;
      return works;
    };
  }
};

const DateValue kNow = MakeDate(2026, 10, 12, 9, 30, 0);
const QString kShown = QStringLiteral("纪念日提醒|开业纪念日 10 周年 · 今天");

QByteArray ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TrayFaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 10, 12, false}, 2016, "开业纪念日"}}); }
  void cleanup() { PutWindowAnniversaries({}); }

  // Each server's way of failing, with the tray's message working or not.
  void faultyServer_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("trayWorks");
    QTest::addColumn<QString>("shownBy");  // server, tray or none
    QTest::newRow("accepts") << "accept" << true << "server";
    QTest::newRow("answers with an error") << "refuse" << true << "tray";
    QTest::newRow("answers with an error, no tray") << "refuse" << false << "none";
    QTest::newRow("never answers") << "silent" << true << "tray";
    QTest::newRow("never answers, no tray") << "silent" << false << "none";
    QTest::newRow("exits during the call") << "exit" << true << "tray";
    QTest::newRow("exits during the call, no tray") << "exit" << false << "none";
  }
  void faultyServer() {
    QFETCH(QString, mode);
    QFETCH(bool, trayWorks);
    QFETCH(QString, shownBy);
    NotificationServer server(mode);
    QVERIFY(server.Ready());
    QTemporaryDir state;
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    DesktopNotifier notifier(kId, kAnswerMilliseconds);
    TrayMessages tray;
    tray.works = trayWorks;
    ReminderCheck check(&notifier, statePath, tray.Fallback());
    QSignalSpy answers(&check, &ReminderCheck::answered);

    check.Check(kNow);
    QVERIFY(answers.wait(10000));
    const bool recorded = answers.takeFirst().at(0).toBool();
    QCOMPARE(recorded, shownBy != QStringLiteral("none"));
    QTRY_COMPARE(server.Calls().size(), 1);
    QCOMPARE(server.Calls().front(), kShown);
    QCOMPARE(tray.shown, shownBy == QStringLiteral("tray") ? QStringList{kShown} : QStringList{});
    QCOMPARE(check.Sent().size(), recorded ? 2u : 0u);
    QCOMPARE(QFile::exists(QString::fromStdString(statePath)), recorded);

    // Checked again: what was shown is not shown again; what was not is
    // tried again, and again recorded only if shown.
    check.Check(kNow + 0.01);
    if (recorded) {
      QVERIFY(!answers.wait(2 * kAnswerMilliseconds));
      QCOMPARE(tray.shown.size(), shownBy == QStringLiteral("tray") ? 1 : 0);
    } else {
      QVERIFY(answers.wait(10000));
      QCOMPARE(answers.takeFirst().at(0).toBool(), false);
      QVERIFY(!QFile::exists(QString::fromStdString(statePath)));
    }
  }

  // While the server keeps a call unanswered, the tray's menu opens and
  // closes as ever; the call then counts as unanswered, and with no tray on
  // this desktop to show it, nothing is recorded.
  void menuOpensWhileACallHangs() {
    NotificationServer server(QStringLiteral("silent"));
    QVERIFY(server.Ready());
    QTemporaryDir state;
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    StopWindowClockAt(kNow);
    Tray tray(kId, statePath);
    QSignalSpy answers(&tray.Reminders(), &ReminderCheck::answered);
    tray.Check();
    QTRY_COMPARE_WITH_TIMEOUT(server.Calls().size(), 1, 10000);
    QVERIFY(answers.isEmpty());
    tray.Menu().popup(QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(tray.Menu().isVisible(), 1000);
    tray.Menu().close();
    QVERIFY(answers.wait(DesktopNotifier::kAnswerMilliseconds + 10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), false);
    QVERIFY(!QFile::exists(QString::fromStdString(statePath)));
    StopWindowClockAt(TestClockMoment());
  }

  // The bus goes away in the middle of a call: the tray's message shows the
  // reminder. When the bus is back, the next reminder reaches the server.
  void busGoesAwayAndComesBack() {
    QTemporaryDir state;
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    DesktopNotifier notifier(kId, kAnswerMilliseconds);
    TrayMessages tray;
    ReminderCheck check(&notifier, statePath, tray.Fallback());
    QSignalSpy answers(&check, &ReminderCheck::answered);
    {
      NotificationServer server(QStringLiteral("silent"));
      QVERIFY(server.Ready());
      check.Check(kNow);
      QTRY_COMPARE_WITH_TIMEOUT(server.Calls().size(), 1, 10000);
      sessionBus->Stop();
      QVERIFY(answers.wait(10000));
      QCOMPARE(answers.takeFirst().at(0).toBool(), true);
      QCOMPARE(tray.shown, QStringList{kShown});
    }
    QVERIFY(sessionBus->Start());
    NotificationServer server(QStringLiteral("accept"));
    QVERIFY(server.Ready());
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 10, 12, false}, 2016, "开业纪念日"},
                            {{AnniversaryCalendar::Gregorian, 10, 13, false}, 2016, "搬家纪念日"}});
    check.Check(kNow + 1);
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), true);
    QCOMPARE(server.Calls().size(), 1);
    QVERIFY(server.Calls().front().contains(QStringLiteral("搬家纪念日")));
    QCOMPARE(tray.shown.size(), 1);
  }

  // The disk is full when the record is written: the server showed the
  // reminder, so it counts as sent in this run and is not shown again; the
  // record already on the disk is as it was, not cut short.
  void stateFileOnAFullDisk() {
    NotificationServer server(QStringLiteral("accept"));
    QVERIFY(server.Ready());
    QTemporaryDir state;
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    SentReminders earlier{{ReminderKind::Anniversary, DayNumber(MakeDate(2026, 9, 1, 0, 0, 0)), 0, "开业纪念日"}};
    QVERIFY(SaveSentReminders(statePath, earlier, kNow).empty());
    const QByteArray before = ReadAll(statePath);
    QVERIFY(before.size() > 8);
    DesktopNotifier notifier(kId, kAnswerMilliseconds);
    TrayMessages tray;
    ReminderCheck check(&notifier, statePath, tray.Fallback());
    QSignalSpy answers(&check, &ReminderCheck::answered);
    {
      FullDisk full;
      check.Check(kNow);
      QVERIFY(answers.wait(10000));
    }
    QCOMPARE(answers.takeFirst().at(0).toBool(), true);
    QCOMPARE(ReadAll(statePath), before);
    check.Check(kNow + 0.01);
    QVERIFY(!answers.wait(2 * kAnswerMilliseconds));
    QCOMPARE(server.Calls().size(), 1);
    QVERIFY(tray.shown.isEmpty());
  }

  // A state folder that cannot be written: the same, with no file made.
  void stateFolderNotWritable() {
    if (::geteuid() == 0) QSKIP("root may write a folder without write permission");
    NotificationServer server(QStringLiteral("accept"));
    QVERIFY(server.Ready());
    QTemporaryDir state;
    QVERIFY(QDir(state.path()).mkpath(QStringLiteral("qorvel")));
    const QString folder = state.filePath(QStringLiteral("qorvel"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    DesktopNotifier notifier(kId, kAnswerMilliseconds);
    ReminderCheck check(&notifier, statePath, nullptr);
    QSignalSpy answers(&check, &ReminderCheck::answered);
    check.Check(kNow);
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), true);
    QVERIFY(!QFile::exists(QString::fromStdString(statePath)));
    check.Check(kNow + 0.01);
    QVERIFY(!answers.wait(2 * kAnswerMilliseconds));
    QCOMPARE(server.Calls().size(), 1);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
};

// main: fresh runtime, configuration, state and data folders, and the
// tests' own session bus.
int main(int argc, char** argv) {
  QTemporaryDir runtimeDir, configDir, stateDir, dataDir, busDir;
  QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
  qputenv("XDG_STATE_HOME", stateDir.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  StopWindowClockAt(TestClockMoment());
  InitAppState();
  SessionBus bus(busDir.path());
  sessionBus = &bus;
  qputenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().toLocal8Bit());
  QApplication app(argc, argv);
  if (!bus.Start()) {
    std::fprintf(stderr, "tray_faults_test: dbus-daemon did not start\n");
    return 1;
  }
  InstallSongFontSubstitutes();
  TrayFaultsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tray_faults_test.moc"
