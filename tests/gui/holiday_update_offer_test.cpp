// The tray's yearly offer of the coming year's holiday arrangement, against
// a server this test starts on 127.0.0.1 and a fake notification server on
// a private session bus: when a check is due (a table of days and states);
// nothing fetched while 自动检查节假日安排 is not ticked (the item off by
// default); ticked, one fetch a day, one offer a year (past New Year while
// the year is not known), a notification with
// the action 查看 whose taking shows the update to import; a silent server
// never holding up the reminders meanwhile.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "core/date_arithmetic.h"
#include "holidays/compiled_holidays.h"
#include "fixture_http_server.h"
#include "main_window/calendar_handlers.h"
#include "main_window/holiday_update.h"
#include "main_window/window_clock.h"
#include "runtime/settings_store.h"
#include "runtime/song_font.h"
#include "runtime/window_environment.h"
#include "tray/desktop_notifier.h"
#include "tray/holiday_update_offer.h"
#include "tray/reminder_check.h"
#include "tray/tray.h"
#include "tests/gui/gui_test_support.h"

namespace {

constexpr const char* kId = "org.example.qorvel.Qorvel";

// A notification server that records each notification with its actions,
// accepts it, and can say that the user took one of its actions.
class OfferServer : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Call {
    QString summary, body;
    QStringList actions;
  };
  QList<Call> calls;

 public slots:
  uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
              const QStringList& actions, const QVariantMap&, int) {
    calls.append({summary, body, actions});
    return static_cast<uint>(calls.size());
  }
};

class ServerOnBus {
 public:
  ServerOnBus()
      : bus_(QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                           QStringLiteral("offer-notification-server"))) {
    registered_ = bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                      QDBusConnection::ExportAllSlots) &&
                  bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
  }
  ~ServerOnBus() {
    bus_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("offer-notification-server"));
  }
  bool Registered() const { return registered_; }
  // TakeAction: the user took `action` of notification `id`.
  void TakeAction(uint id, const QString& action) {
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                     QStringLiteral("org.freedesktop.Notifications"),
                                                     QStringLiteral("ActionInvoked"));
    signal << id << action;
    bus_.send(signal);
  }

  OfferServer server;

 private:
  QDBusConnection bus_;
  bool registered_ = false;
};

QString UserHolidayFile() { return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/qorvel/holidays.tsv"); }

void WriteSources(const std::string& address) {
  const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qorvel/holiday-sources.tsv");
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(QByteArray::fromStdString("CN\t" + address + "\n"));
}

void Tick(bool on) { WriteStoredInt(QStringLiteral("holidayCheck"), on ? 1 : 0); }

void ForgetChecks() {
  WriteStoredInt(QStringLiteral("holidayCheckDay"), 0);
  WriteStoredInt(QStringLiteral("holidayOfferYear"), 0);
}

DateValue Day(int y, int m, int d) { return MakeDate(y, m, d, 9, 0, 0); }

}  // namespace

class HolidayUpdateOfferTest : public QObject {
  Q_OBJECT

  FixtureHttpServer web_;

 private slots:
  void initTestCase() {
    WindowEnvironment e;
    e.dataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    e.configHome = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
    PutWindowEnvironment(e);
    web_.Serve("/2027.json", FixtureAnswer::Body(MadeUp2027("cn-2027.json")));
    web_.Serve("/silent/2027.json", FixtureAnswer::Silent());
    FetchLimits quick;
    quick.total = std::chrono::milliseconds(2000);
    SetHolidayFetchLimits(quick);
  }
  void init() {
    QFile::remove(UserHolidayFile());
    WriteSources(web_.Url("/{year}.json"));
    Tick(false);
    ForgetChecks();
    LoadHolidayTable(Region::CN);
  }

  // The built-in table knows 2004..2026; the rows name what they show.
  void checkDue_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("lastCheckDay");
    QTest::addColumn<int>("offeredYear");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("due");
    const int nov20 = DayNumber(MakeDate(2026, 11, 20, 0, 0, 0));
    QTest::newRow("not ticked") << false << 0 << 0 << QDate(2026, 11, 20) << 0;
    QTest::newRow("31 October") << true << 0 << 0 << QDate(2026, 10, 31) << 0;
    QTest::newRow("1 November") << true << 0 << 0 << QDate(2026, 11, 1) << 2027;
    QTest::newRow("31 December") << true << 0 << 0 << QDate(2026, 12, 31) << 2027;
    QTest::newRow("1 January, the year begun and not known") << true << 0 << 0 << QDate(2027, 1, 1) << 2027;
    QTest::newRow("in March, not offered yet") << true << 0 << 2026 << QDate(2027, 3, 10) << 2027;
    QTest::newRow("in March, offered since November") << true << 0 << 2027 << QDate(2027, 3, 10) << 0;
    QTest::newRow("the coming year known") << true << 0 << 0 << QDate(2025, 11, 20) << 0;
    QTest::newRow("fetched today") << true << nov20 << 0 << QDate(2026, 11, 20) << 0;
    QTest::newRow("fetched yesterday") << true << nov20 - 1 << 0 << QDate(2026, 11, 20) << 2027;
    QTest::newRow("offered this year") << true << 0 << 2027 << QDate(2026, 11, 20) << 0;
    QTest::newRow("offered last year") << true << 0 << 2026 << QDate(2026, 11, 20) << 2027;
  }
  void checkDue() {
    QFETCH(bool, ticked);
    QFETCH(int, lastCheckDay);
    QFETCH(int, offeredYear);
    QFETCH(QDate, today);
    QFETCH(int, due);
    const DateValue day = MakeDate(today.year(), today.month(), today.day(), 0, 0, 0);
    const HolidayCalendar builtIn(BuildCompiledHolidayTable(Region::CN));
    QCOMPARE(HolidayCheckDue({ticked, lastCheckDay, offeredYear}, day, builtIn), due);
  }

  // The tray's 提醒 menu has the item, off until ticked; unticked, the
  // checks of November fetch nothing.
  void nothingFetchedUntilTicked() {
    Tray tray(kId, std::string());
    QMenu* remind = nullptr;
    for (QAction* a : tray.Menu().actions()) {
      if (a->text() == QStringLiteral("提醒")) remind = a->menu();
    }
    QVERIFY(remind);
    QAction* item = nullptr;
    for (QAction* a : remind->actions()) {
      if (a->text() == QStringLiteral("自动检查节假日安排")) item = a;
    }
    QVERIFY(item && item->isCheckable());
    QVERIFY(!item->isChecked());
    const int before = web_.Requests().size();
    for (int day = 1; day <= 30; ++day) tray.HolidayOffer().Check(Day(2026, 11, day));
    QVERIFY(!tray.HolidayOffer().Fetching());
    QTest::qWait(50);
    QCOMPARE(web_.Requests().size(), before);
    item->setChecked(true);
    QVERIFY(StoredHolidayCheckState().ticked);
  }

  void offeredOnceThenTaken() {
    ServerOnBus notifications;
    QVERIFY(notifications.Registered());
    Tick(true);
    HolidayUpdateOffer offer(QString::fromLatin1(kId));
    QSignalSpy checked(&offer, &HolidayUpdateOffer::checked);
    const int before = web_.Requests().size();

    offer.Check(Day(2026, 11, 20));
    QVERIFY(offer.Fetching());
    QVERIFY(checked.wait(5000));
    QCOMPARE(checked.takeFirst().at(0).toBool(), true);
    QCOMPARE(web_.Requests().size(), before + 1);
    QCOMPARE(notifications.server.calls.size(), 1);
    const OfferServer::Call& call = notifications.server.calls.front();
    QCOMPARE(call.summary, QStringLiteral("2027年节假日安排已公布"));
    QVERIFY2(call.body.contains(QString::fromStdString(web_.Url("/2027.json"))), qPrintable(call.body));
    QVERIFY(call.actions.contains(QStringLiteral("view")));
    QVERIFY(call.actions.contains(QStringLiteral("查看")));
    QCOMPARE(StoredHolidayCheckState().offeredYear, 2027);

    // Offered: neither later today nor on the next days is it fetched again.
    offer.Check(Day(2026, 11, 20));
    offer.Check(Day(2026, 11, 21));
    offer.Check(Day(2026, 12, 30));
    QVERIFY(!offer.Fetching());
    QCOMPARE(web_.Requests().size(), before + 1);
    QVERIFY(!QFile::exists(UserHolidayFile()));

    // The user takes 查看: the update's box, 导入, and the import's box.
    QStringList seen;
    QPointer<QMessageBox> last;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &poll, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box == last) return;
      last = box;
      seen << box->objectName() + QLatin1Char(' ') + box->text();
      for (QAbstractButton* b : box->buttons()) {
        if (seen.size() > 1 || b->text() == QStringLiteral("导入")) return b->click();
      }
    });
    poll.start(10);
    notifications.TakeAction(1, QStringLiteral("view"));
    for (int i = 0; i < 500 && seen.size() < 2; ++i) QTest::qWait(10);
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen[0].startsWith(QStringLiteral("节假日更新框 来源：")), qPrintable(seen[0]));
    QVERIFY2(seen[1].startsWith(QStringLiteral("节假日导入框 2027.json：2027年节假日安排，29 天")), qPrintable(seen[1]));
    QFile written(UserHolidayFile());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("2027-10-09\t班\t国庆节\n"));
  }

  // Not published yet (404): no offer, and the next day tries again.
  void notPublishedTriedTheNextDay() {
    ServerOnBus notifications;
    WriteSources(web_.Url("/missing/{year}.json"));
    Tick(true);
    HolidayUpdateOffer offer(QString::fromLatin1(kId));
    QSignalSpy checked(&offer, &HolidayUpdateOffer::checked);
    offer.Check(Day(2026, 11, 3));
    QVERIFY(checked.wait(5000));
    QCOMPARE(checked.takeFirst().at(0).toBool(), false);
    offer.Check(Day(2026, 11, 3));
    QVERIFY(!offer.Fetching());
    offer.Check(Day(2026, 11, 4));
    QVERIFY(offer.Fetching());
    QVERIFY(checked.wait(5000));
    QCOMPARE(notifications.server.calls.size(), 0);
    QCOMPARE(StoredHolidayCheckState().offeredYear, 0);
  }

  // A server that answers nothing: while the offer waits for it, a
  // reminder is sent and answered, so the event loop keeps turning; the
  // fetch under way is cancelled when the offer goes.
  void silentServerHoldsNothingUp() {
    ServerOnBus notifications;
    WriteSources(web_.Url("/silent/{year}.json"));
    FetchLimits slow;
    slow.total = std::chrono::milliseconds(60'000);
    SetHolidayFetchLimits(slow);
    Tick(true);
    QTemporaryDir state;
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 11, 20, false}, 2016, "开业纪念日"}});
    DesktopNotifier notifier(QString::fromLatin1(kId));
    ReminderCheck reminders(&notifier, (state.path() + QStringLiteral("/sent.tsv")).toStdString(), nullptr);
    QSignalSpy answered(&reminders, &ReminderCheck::answered);
    {
      HolidayUpdateOffer offer(QString::fromLatin1(kId));
      offer.Check(Day(2026, 11, 20));
      QVERIFY(offer.Fetching());
      reminders.Check(Day(2026, 11, 20));
      QVERIFY(answered.wait(5000));
      QCOMPARE(answered.takeFirst().at(0).toBool(), true);
      QVERIFY(offer.Fetching());  // still waiting for the silent server
    }
    PutWindowAnniversaries({});
    FetchLimits quick;
    quick.total = std::chrono::milliseconds(2000);
    SetHolidayFetchLimits(quick);
  }
};

// main: fresh runtime, configuration and data folders, and a private
// session bus (dbus-daemon) for the notifications, ended at the end.
int main(int argc, char** argv) {
  QTemporaryDir runtimeDir, configDir, dataDir;
  QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  StopWindowClockAt(TestClockMoment());
  InitAppState();
  long busPid = 0;
  if (FILE* daemon = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r")) {
    char address[512] = {};
    if (std::fgets(address, sizeof address, daemon) != nullptr && std::fscanf(daemon, "%ld", &busPid) == 1) {
      qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(address).trimmed());
    }
    ::pclose(daemon);
  }
  int result = 1;
  {
    QApplication app(argc, argv);
    InstallSongFontSubstitutes();
    HolidayUpdateOfferTest test;
    result = QTest::qExec(&test, argc, argv);
  }
  if (busPid > 0) ::kill(static_cast<pid_t>(busPid), SIGTERM);
  return result;
}

#include "holiday_update_offer_test.moc"
