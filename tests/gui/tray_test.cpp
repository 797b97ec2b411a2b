// The tray: the icon's pixels at the sizes desktops ask for, the tooltip
// and the day's change at midnight (with the window's clock moved, never
// waited for), the menu, the autostart entry (checked by
// desktop-file-validate), the window hidden rather than closed, and the
// reminders received by a fake notification server on a private session
// bus that this test starts.
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>
#include <cmath>
#include <memory>
#include <string>

#include "main_window/calendar_handlers.h"
#include "core/date_arithmetic.h"
#include "tray/autostart_entry.h"
#include "tray/desktop_notifier.h"
#include "main_window/main_window.h"
#include "main_window/region_preference.h"
#include "app/program_entry.h"
#include "tray/reminder_check.h"
#include "tray/tray.h"
#include "tray/tray_icon_picture.h"
#include "reminders/sent_reminders.h"
#include "runtime/app_state.h"
#include "runtime/shaped_window.h"
#include "runtime/window_script.h"
#include "script/script_converter.h"
#include "runtime/song_font.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/private_session_bus.h"
#include "tests/window_test_clock.h"

namespace {

constexpr const char* kId = "org.example.qorvel.Qorvel";

// A notification server that records what it is sent, and accepts it or
// answers with an error.
class FakeNotificationServer : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  struct Call {
    QString app, icon, summary, body;
    QVariantMap hints;
  };
  QList<Call> calls;
  bool refuse = false;
  bool hold = false;             // keep the answer back until Answer()
  QList<QDBusMessage> held;      // the calls whose answer is kept back

  // Answer: the answers kept back, sent now on `bus`.
  void Answer(QDBusConnection& bus) {
    for (const QDBusMessage& call : held) bus.send(call.createReply(static_cast<uint>(calls.size())));
    held.clear();
  }

 public slots:
  uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString& body,
              const QStringList&, const QVariantMap& hints, int) {
    calls.append({app, icon, summary, body, hints});
    if (refuse) sendErrorReply(QDBusError::Failed, QStringLiteral("refused by the test"));
    if (hold) {
      setDelayedReply(true);
      held.append(message());
    }
    return static_cast<uint>(calls.size());
  }
};

// ServerOnBus: a fake notification server on a connection of its own to
// the test's session bus, for one test.
class ServerOnBus {
 public:
  ServerOnBus()
      : bus_(QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                           QStringLiteral("fake-notification-server"))) {
    registered_ = bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                      QDBusConnection::ExportAllSlots) &&
                  bus_.registerService(QStringLiteral("org.freedesktop.Notifications"));
  }
  ~ServerOnBus() {
    bus_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notification-server"));
  }
  bool Registered() const { return registered_; }
  void Answer() { server.Answer(bus_); }

  FakeNotificationServer server;

 private:
  QDBusConnection bus_;
  bool registered_ = false;
};

// WriteSettingsFile: the user's settings file with this content, given a
// modification time of its own (a second after the last one from
// 2001-01-01), so that Qt never takes it for a file it parsed already.
void WriteSettingsFile(const QByteArray& content) {
  static const QDateTime kFirstTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
  static int step = 0;
  const QString path = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel/qorvel.ini");
  QFile::remove(path);
  if (content.isNull()) return;
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(content);
  f.close();
  if (f.open(QIODevice::ReadOnly)) f.setFileTime(kFirstTime.addSecs(++step), QFileDevice::FileModificationTime);
}

struct Pixel {
  int r, g, b, a;
};
Pixel At(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return {c.red(), c.green(), c.blue(), c.alpha()};
}

// DarkColumns: the mean x of the dark (number) pixels in rows y0..y1, or -1.
double DarkMeanX(const QImage& image, int y0, int y1) {
  double sum = 0;
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Pixel p = At(image, x, y);
      if (p.a > 200 && p.r < 90 && p.g < 90 && p.b < 90) {
        sum += x;
        ++count;
      }
    }
  }
  return count == 0 ? -1 : sum / count;
}

int RedPixels(const QImage& image, int y0, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Pixel p = At(image, x, y);
      if (p.a > 200 && p.r > 180 && p.g < 90 && p.b < 90) ++count;
    }
  }
  return count;
}

QAction* FindAction(QMenu& menu, const QString& text) {
  for (QAction* a : menu.actions()) {
    if (a->text() == text) return a;
  }
  return nullptr;
}

}  // namespace

class TrayTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { configHome_ = qgetenv("XDG_CONFIG_HOME"); }
  // Each test starts as the first did: no anniversaries, the test clock,
  // simplified script, the session's configuration folder and no settings.
  void cleanup() {
    PutWindowAnniversaries({});
    StopWindowClockAt(TestClockMoment());
    SetWindowScript(Script::Simplified);
    qputenv("XDG_CONFIG_HOME", configHome_);
    WriteSettingsFile(QByteArray());
    LoadHolidayTable(Region::CN);
  }

  // Every size and ratio: a transparent corner, the red band, the number
  // centred in black; the lunar label only where the image has 48 device
  // pixels or more, in solid red (not the pale grey of a smoothed thin
  // stroke) reaching into the lowest quarter.
  void iconPixels_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<qreal>("ratio");
    for (int size : {16, 22, 24, 32, 48, 64}) {
      for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        QTest::newRow(qPrintable(QStringLiteral("%1px at %2x").arg(size).arg(ratio))) << size << ratio;
      }
    }
  }
  void iconPixels() {
    QFETCH(int, size);
    QFETCH(qreal, ratio);
    const QImage image = TrayIconImage(size, ratio, 28, QStringLiteral("十五"));
    const int s = static_cast<int>(std::lround(size * ratio));
    QCOMPARE(image.size(), QSize(s, s));
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(At(image, 0, 0).a, 0);                       // a rounded, transparent corner
    QVERIFY(RedPixels(image, 0, s / 5) > s * s / 20);      // the band along the top
    const double numberX = DarkMeanX(image, s / 4, s);
    QVERIFY2(numberX > s * 0.4 && numberX < s * 0.6, qPrintable(QString::number(numberX)));  // centred
    const QImage other = TrayIconImage(size, ratio, 28, QStringLiteral("春节"));
    const bool labelled = s >= 48;
    QCOMPARE(image != other, labelled);
    const int labelRed = RedPixels(image, s * 3 / 4, s);
    if (labelled) {
      QVERIFY2(labelRed >= s / 4, qPrintable(QString::number(labelRed)));
    } else {
      QCOMPARE(labelRed, 0);
    }
    // A label of three characters stays inside the leaf: no red below the
    // band in the outline's columns.
    const QImage three = TrayIconImage(size, ratio, 28, QStringLiteral("中秋节"));
    for (int y = s / 4; y < s; ++y) {
      for (int x : {0, 1, s - 2, s - 1}) {
        const Pixel p = At(three, x, y);
        QVERIFY2(!(p.a > 100 && p.r > 150 && p.g < 120), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
      }
    }
    // One digit and two digits both fit: the ink stays inside the leaf.
    const QImage one = TrayIconImage(size, ratio, 1, QString());
    QVERIFY(DarkMeanX(one, s / 4, s) > s * 0.35 && DarkMeanX(one, s / 4, s) < s * 0.65);
  }

  // The 2x image, and the images between (1.25, 1.5, 1.75), are drawn at
  // their own resolution: the outline is as thin in device pixels as the 1x
  // one's, not thickened by scaling.
  void iconSharpAtEveryRatio() {
    const QImage one = TrayIconImage(22, 1, 8, QString());
    auto greyRun = [](const QImage& image) {  // the outline's width on the middle row, from the left
      int x = 0;
      while (x < image.width() && At(image, x, image.height() / 2).a < 128) ++x;
      int width = 0;
      while (x + width < image.width() && At(image, x + width, image.height() / 2).r < 200) ++width;
      return width;
    };
    for (qreal ratio : {1.25, 1.5, 1.75, 2.0}) {
      QVERIFY2(greyRun(TrayIconImage(22, ratio, 8, QString())) <= greyRun(one) + 1, qPrintable(QString::number(ratio)));
    }
  }

  // The icon draws each size when asked; what it gives is what an icon
  // holding every image (each size at 1x and 2x) gives, for every size a
  // desktop may ask at 1 and 2, painted or taken as a pixmap; between whole
  // ratios the leaf drawn at the very pixels asked for.
  void iconServesWhatTheFullSetServes() {
    const DateValue day = MakeDate(2026, 2, 17, 0, 0, 0);
    QIcon full;
    for (int side : {16, 22, 24, 32, 48, 64}) {
      for (qreal ratio : {1.0, 2.0})
        full.addPixmap(QPixmap::fromImage(TrayIconImage(side, ratio, DayOf(day), TrayIconLabel(day))));
    }
    const QIcon lazy = TrayIconFor(day);
    QCOMPARE(lazy.availableSizes(), full.availableSizes());
    for (int side = 8; side <= 140; ++side) {
      const QSize size(side, side);
      QCOMPARE(lazy.actualSize(size), full.actualSize(size));
      for (qreal ratio : {1.0, 2.0}) {
        const QPixmap a = lazy.pixmap(size, ratio), b = full.pixmap(size, ratio);
        QVERIFY2(a.toImage() == b.toImage() && a.devicePixelRatio() == b.devicePixelRatio(),
                 qPrintable(QStringLiteral("%1px at %2x").arg(side).arg(ratio)));
      }
      for (qreal ratio : {1.25, 1.5, 1.75}) {
        const QPixmap a = lazy.pixmap(size, ratio);
        const int pixels = qRound(side * ratio);
        QVERIFY2(a.devicePixelRatio() == ratio &&
                     a.toImage() == TrayIconPixels(pixels, ratio, DayOf(day), TrayIconLabel(day)),
                 qPrintable(QStringLiteral("%1px at %2x").arg(side).arg(ratio)));
      }
      QImage painted(side, side, QImage::Format_ARGB32_Premultiplied), expected = painted;
      painted.fill(Qt::transparent);
      expected.fill(Qt::transparent);
      {
        QPainter p(&painted);
        lazy.paint(&p, painted.rect());
      }
      {
        QPainter p(&expected);
        full.paint(&p, expected.rect());
      }
      QVERIFY2(painted == expected, qPrintable(QStringLiteral("painted at %1px").arg(side)));
    }
    // Painted on a panel of 1.5 (an XEmbed tray's 22-point window, 33 screen
    // pixels): the leaf drawn at those pixels.
    QImage panel(33, 33, QImage::Format_ARGB32_Premultiplied);
    panel.setDevicePixelRatio(1.5);
    panel.fill(Qt::transparent);
    {
      QPainter p(&panel);
      lazy.paint(&p, QRect(0, 0, 22, 22));
    }
    QImage leaf = TrayIconPixels(33, 1.5, DayOf(day), TrayIconLabel(day)).convertToFormat(panel.format());
    QCOMPARE(panel, leaf);
    // A disabled icon (derived by the style) as well.
    QCOMPARE(lazy.pixmap(QSize(22, 22), QIcon::Disabled).toImage(),
             full.pixmap(QSize(22, 22), QIcon::Disabled).toImage());
  }

  // The icon's label is the grid's lower line: the lunar festival, the
  // term, the month's start, the Gregorian festival, the lunar day.
  void iconLabel_data() {
    QTest::addColumn<DateValue>("day");
    QTest::addColumn<QString>("label");
    QTest::newRow("春节 2026") << MakeDate(2026, 2, 17, 0, 0, 0) << QStringLiteral("春节");
    QTest::newRow("冬至 2026") << MakeDate(2026, 12, 22, 0, 0, 0) << QStringLiteral("冬至");
    QTest::newRow("a plain lunar day") << MakeDate(2026, 12, 13, 0, 0, 0) << QStringLiteral("初五");
    QTest::newRow("a month's start outranks 万圣节 (2024-11-01)") << MakeDate(2024, 11, 1, 0, 0, 0)
                                                                 << QStringLiteral("十月大");
    QTest::newRow("a Gregorian festival outranks the lunar day") << MakeDate(2006, 9, 10, 0, 0, 0)
                                                               << QStringLiteral("教师节");
    QTest::newRow("outside the lunar table") << MakeDate(1700, 1, 1, 0, 0, 0) << QString();
  }
  void iconLabel() {
    QFETCH(DateValue, day);
    QFETCH(QString, label);
    QCOMPARE(TrayIconLabel(day), label);
  }

  // 除夕 2026 a minute before midnight, then 春节: icon, tooltip and 近期
  // follow the window's clock at the next check; the check runs once a
  // minute.
  void midnightChange() {
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 2, 16, false}, 0, "开张"}});
    StopWindowClockAt(MakeDate(2026, 2, 16, 23, 59, 30));
    Tray tray(kId, std::string());
    tray.Start();
    QCOMPARE(tray.ToolTip(),
             QStringLiteral("2026年2月16日 星期一 第8周\n农历乙巳年腊月廿九\n除夕\n纪念日：开张\n春节 · 休"));
    const qint64 before = tray.DayIcon().cacheKey();
    QVERIFY(tray.Timer().isActive());
    QCOMPARE(tray.Timer().interval(), 60 * 1000);

    tray.Check();  // the same day: nothing redrawn
    QCOMPARE(tray.DayIcon().cacheKey(), before);

    StopWindowClockAt(MakeDate(2026, 2, 17, 0, 0, 30));
    tray.Check();
    QVERIFY(tray.ToolTip().startsWith(QStringLiteral("2026年2月17日 星期二 第8周\n农历丙午年正月初一\n春节")));
    QVERIFY(tray.DayIcon().cacheKey() != before);
    const QList<QAction*> upcoming = tray.UpcomingMenu().actions();
    QCOMPARE(upcoming.size(), 10);
    QCOMPARE(upcoming[0]->text(), QStringLiteral("2月17日  春节 · 今天"));

    // A wake from a suspend (logind's PrepareForSleep(false)) checks at once.
    StopWindowClockAt(MakeDate(2026, 2, 18, 7, 0, 0));
    QVERIFY(QMetaObject::invokeMethod(&tray, "OnPrepareForSleep", Q_ARG(bool, false)));
    QVERIFY(tray.ToolTip().startsWith(QStringLiteral("2026年2月18日 星期三")));
  }

  // In each script the tooltip, the menu and 近期 are the converter's
  // writing of the simplified texts, at once when the script changes; the
  // anniversary's name (which the converter would change) stays as typed.
  // Back in simplified script they are as they were.
  void followsTheScript_data() {
    QTest::addColumn<int>("script");
    QTest::newRow("traditional") << static_cast<int>(Script::Traditional);
    QTest::newRow("Hong Kong") << static_cast<int>(Script::HongKong);
    QTest::newRow("Taiwan") << static_cast<int>(Script::Taiwan);
  }
  void followsTheScript() {
    QFETCH(int, script);
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 2, 16, false}, 0, "开张纪念"}});
    StopWindowClockAt(MakeDate(2026, 2, 16, 9, 0, 0));
    Tray tray(kId, std::string());
    tray.Start();
    const auto texts = [&tray] {
      QStringList all{tray.ToolTip()};
      for (QMenu* menu : {&tray.Menu(), &tray.UpcomingMenu()}) {
        for (QAction* a : menu->actions()) {
          all << a->text();
          if (a->menu() && a->menu() != &tray.UpcomingMenu())
            for (QAction* sub : a->menu()->actions()) all << sub->text();
        }
      }
      return all;
    };
    const QStringList simplified = texts();
    QVERIFY(simplified.contains(QStringLiteral("打开万年历")));
    QVERIFY(simplified.contains(QStringLiteral("登录时启动")));
    QVERIFY(simplified.contains(QStringLiteral("纪念日提前3天提醒")));

    const ScriptConverter convert(static_cast<Script>(script));
    const QString name = QStringLiteral("开张纪念");
    QVERIFY(QString::fromStdString(convert(name.toStdString())) != name);  // the name would change
    SetWindowScript(static_cast<Script>(script));
    const QStringList converted = texts();
    QCOMPARE(converted.size(), simplified.size());
    for (int i = 0; i < converted.size(); ++i) {
      // Each text converted around the name, which is kept.
      QStringList pieces = simplified[i].split(name);
      for (QString& piece : pieces) piece = QString::fromStdString(convert(piece.toStdString()));
      QCOMPARE(converted[i], pieces.join(name));
    }
    QVERIFY(converted.contains(QStringLiteral("打開萬年曆")));
    QVERIFY(converted[0].contains(QStringLiteral("紀念日：开张纪念")));

    SetWindowScript(Script::Simplified);
    QCOMPARE(texts(), simplified);
  }

  // The days off are the stored region's from the start (LoadUserTables,
  // as `qorvel --tray` starts), and follow the window's 地区 at once: the
  // tooltip's holiday line and 近期.
  void followsTheRegion() {
    WriteSettingsFile("[General]\nregion=HK\n");
    LoadUserTables();
    StopWindowClockAt(MakeDate(2026, 4, 7, 9, 0, 0));
    Tray tray(kId, std::string());
    tray.Start();
    const auto upcoming = [&tray] {
      QStringList texts;
      for (QAction* a : tray.UpcomingMenu().actions()) texts << a->text();
      return texts.join(QLatin1Char('\n'));
    };
    QVERIFY2(tray.ToolTip().endsWith(QStringLiteral("\n復活節星期一翌日 · 休")), qPrintable(tray.ToolTip()));
    QVERIFY2(upcoming().contains(QStringLiteral("復活節星期一翌日")), qPrintable(upcoming()));
    ChooseWindowRegion(Region::CN);  // as the window's menu does
    QVERIFY2(!tray.ToolTip().contains(QStringLiteral("休")), qPrintable(tray.ToolTip()));
    QVERIFY(!upcoming().contains(QStringLiteral("復活節星期一翌日")));
    ChooseWindowRegion(Region::HK);
    QVERIFY(tray.ToolTip().endsWith(QStringLiteral("\n復活節星期一翌日 · 休")));
  }

  // The reminders read the calendar in force: the mainland's make-up day
  // 2026-02-28 is told the day before there, and not in Hong Kong, which
  // has none.
  void remindersFollowTheRegion() {
    ServerOnBus bus;
    QVERIFY(bus.Registered());
    QTemporaryDir state;
    WriteSettingsFile("[General]\nregion=HK\n");
    LoadUserTables();
    DesktopNotifier notifier(kId);
    ReminderCheck check(&notifier, SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr), nullptr);
    QSignalSpy answers(&check, &ReminderCheck::answered);
    const DateValue dayBefore = MakeDate(2026, 2, 27, 9, 30, 0);
    check.Check(dayBefore);
    QVERIFY(!answers.wait(300));
    QCOMPARE(bus.server.calls.size(), 0);
    ChooseWindowRegion(Region::CN);
    check.Check(dayBefore);
    QVERIFY(answers.wait(10000));
    QCOMPARE(bus.server.calls.size(), 1);
    QVERIFY2(bus.server.calls.front().summary.contains(QStringLiteral("调休")), qPrintable(bus.server.calls.front().summary));
  }

  // 登录时启动 writes an entry that desktop-file-validate accepts, and
  // removes it.
  void autostartEntry() {
    QTemporaryDir config;
    const std::string path = AutostartPath(config.path().toLocal8Bit().constData(), nullptr, kId);
    Tray tray(kId, std::string(), path);
    QAction* item = FindAction(tray.Menu(), QStringLiteral("登录时启动"));
    QVERIFY(item);
    QVERIFY(!item->isChecked());
    item->setChecked(true);
    QVERIFY(AutostartEntryExists(path));
    QCOMPARE(QProcess::execute(QStringLiteral("desktop-file-validate"), {QString::fromStdString(path)}), 0);
    QFile entry(QString::fromStdString(path));
    QVERIFY(entry.open(QIODevice::ReadOnly));
    QVERIFY(entry.readAll().contains("\nExec=qorvel --tray\n"));
    item->setChecked(false);
    QVERIFY(!AutostartEntryExists(path));
    QCOMPARE(RemoveAutostartEntry(path), std::string());  // already gone: fine
  }

  // With the tray the window's close only hides it, and a left click shows
  // it on today or hides it; without, it is destroyed as before.
  void closeHidesAndClickToggles() {
    LoadMainWindow();
    QWidget* window = MainWindow();
    QVERIFY(window);
    SetHideOnClose(window, true);
    DestroyWindow(window);
    DeleteLaterNow();
    QVERIFY(MainWindow() == window);
    QVERIFY(!window->isVisible());
    window->show();
    window->close();  // the window manager's close
    DeleteLaterNow();
    QVERIFY(MainWindow() == window);
    QVERIFY(!window->isVisible());

    Tray::ToggleWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(DayNumber(appState.selectedDate), DayNumber(TestClockMoment()));
    Tray::ToggleWindow();
    QVERIFY(!window->isVisible());
    // An item of 近期 shows the window on its day.
    Tray::ShowWindowOn(MakeDate(2025, 10, 1, 0, 0, 0));
    QVERIFY(window->isVisible());
    QCOMPARE(DayNumber(appState.selectedDate), DayNumber(MakeDate(2025, 10, 1, 0, 0, 0)));
    window->hide();

    SetHideOnClose(window, false);
    DestroyWindow(window);
    DeleteLaterNow();
    QVERIFY(MainWindow() == nullptr);
    CloseAllWindows();
  }

  // No server: not recorded (the next check tries again). A server that
  // refuses: not recorded. A server that accepts: recorded and written to
  // the state file, then never sent again, also after a restart.
  void notificationsOnPrivateBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    QVERIFY2(bus.isConnected(), "the test's private session bus");
    QTemporaryDir state;
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 10, 12, false}, 2016, "开业纪念日"}});
    const DateValue now = MakeDate(2026, 10, 12, 9, 30, 0);

    DesktopNotifier notifier(kId);
    ReminderCheck check(&notifier, statePath, nullptr);
    QSignalSpy answers(&check, &ReminderCheck::answered);

    check.Check(now);
    check.Check(now);  // while the first awaits its answer: nothing more
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), false);
    QVERIFY(!QFile::exists(QString::fromStdString(statePath)));

    FakeNotificationServer server;
    QDBusConnection serverBus = QDBusConnection::connectToBus(
        QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")), QStringLiteral("fake-notification-server"));
    QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                     QDBusConnection::ExportAllSlots));
    QVERIFY(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

    server.refuse = true;
    check.Check(now);
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), false);
    QCOMPARE(server.calls.size(), 1);

    server.refuse = false;
    check.Check(now);
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), true);
    QCOMPARE(server.calls.size(), 2);
    const FakeNotificationServer::Call& call = server.calls.last();
    QCOMPARE(call.summary, QStringLiteral("纪念日提醒"));
    QCOMPARE(call.body, QStringLiteral("开业纪念日 10 周年 · 今天"));
    QCOMPARE(call.app, QStringLiteral("Qorvel"));
    QCOMPARE(call.icon, QString::fromLatin1(kId));
    QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(), QString::fromLatin1(kId));
    QCOMPARE(LoadSentReminders(statePath).size(), 2u);  // the day's and the lead's, replaced by it

    check.Check(now + 0.1);
    QVERIFY(!answers.wait(300));
    ReminderCheck restarted(&notifier, statePath, nullptr);
    QSignalSpy restartedAnswers(&restarted, &ReminderCheck::answered);
    restarted.Check(now + 0.2);
    QVERIFY(!restartedAnswers.wait(300));
    QCOMPARE(server.calls.size(), 2);

    // In traditional script the title and the text around the name are
    // converted, the name is as typed.
    SetWindowScript(Script::Traditional);
    QTemporaryDir traditionalState;
    ReminderCheck traditional(&notifier, SentRemindersPath(traditionalState.path().toLocal8Bit().constData(), nullptr),
                              nullptr);
    QSignalSpy traditionalAnswers(&traditional, &ReminderCheck::answered);
    traditional.Check(now);
    QVERIFY(traditionalAnswers.wait(10000));
    SetWindowScript(Script::Simplified);
    QCOMPARE(server.calls.size(), 3);
    QCOMPARE(server.calls.last().summary, QStringLiteral("紀念日提醒"));
    QCOMPARE(server.calls.last().body, QStringLiteral("开业纪念日 10 週年 · 今天"));

    serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notification-server"));
  }

  // The stored reminder settings as the tray reads them: on unless remind
  // is 0, the lead one of 0, 1, 3 and 7 (else 3), festivals and terms only
  // when 1.
  void storedReminderSettings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("lead");
    QTest::addColumn<bool>("festivals");
    QTest::addColumn<bool>("terms");
    QTest::newRow("no file") << QByteArray() << true << 3 << false << false;
    QTest::newRow("remind=0") << QByteArray("[General]\nremind=0\n") << false << 3 << false << false;
    QTest::newRow("every value set") << QByteArray("[General]\nremind=1\nremindLead=7\nremindFestivals=1\nremindTerms=1\n")
                                     << true << 7 << true << true;
    QTest::newRow("a lead of 0") << QByteArray("[General]\nremindLead=0\n") << true << 0 << false << false;
    QTest::newRow("out of range") << QByteArray("[General]\nremind=5\nremindLead=2\nremindFestivals=2\nremindTerms=-1\n")
                                  << true << 3 << false << false;
    QTest::newRow("not numbers") << QByteArray("[General]\nremind=off\nremindLead=seven\nremindFestivals=yes\n")
                                 << true << 3 << false << false;
  }
  void storedReminderSettings() {
    QFETCH(QByteArray, file);
    QFETCH(bool, enabled);
    QFETCH(int, lead);
    QFETCH(bool, festivals);
    QFETCH(bool, terms);
    WriteSettingsFile(file);
    const ReminderSettings s = StoredReminderSettings();
    QCOMPARE(s.enabled, enabled);
    QCOMPARE(s.leadDays, lead);
    QCOMPARE(s.festivals, festivals);
    QCOMPARE(s.terms, terms);
  }

  // Each item of 提醒 stores its value, read back by the reminders and by
  // the next tray's menu.
  void reminderMenuReadBack() {
    QMenu* remind = nullptr;
    {
      Tray tray(kId, std::string());
      for (QAction* a : tray.Menu().actions()) {
        if (a->text() == QStringLiteral("提醒")) remind = a->menu();
      }
      QVERIFY(remind);
      FindAction(*remind, QStringLiteral("提醒纪念日与放假、调休"))->setChecked(false);
      FindAction(*remind, QStringLiteral("纪念日提前7天提醒"))->trigger();
      FindAction(*remind, QStringLiteral("农历节日"))->setChecked(true);
      const ReminderSettings s = StoredReminderSettings();
      QCOMPARE(s.enabled, false);
      QCOMPARE(s.leadDays, 7);
      QCOMPARE(s.festivals, true);
      QCOMPARE(s.terms, false);
    }
    Tray again(kId, std::string());
    for (QAction* a : again.Menu().actions()) {
      if (a->text() == QStringLiteral("提醒")) remind = a->menu();
    }
    QVERIFY(!FindAction(*remind, QStringLiteral("提醒纪念日与放假、调休"))->isChecked());
    QVERIFY(FindAction(*remind, QStringLiteral("纪念日提前7天提醒"))->isChecked());
    QVERIFY(!FindAction(*remind, QStringLiteral("纪念日提前3天提醒"))->isChecked());
    QVERIFY(FindAction(*remind, QStringLiteral("农历节日"))->isChecked());
  }

  // No server on the bus: the tray's own message shows the reminder once,
  // it is recorded and written, and the next checks do not show it again;
  // when the tray cannot show it either, nothing is recorded or written and
  // the next check tries again.
  void fallbackWhenNoServerAnswers() {
    QTemporaryDir state;
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 10, 12, false}, 2016, "开业纪念日"}});
    const DateValue now = MakeDate(2026, 10, 12, 9, 30, 0);
    DesktopNotifier notifier(kId);

    QStringList failed;
    ReminderCheck failing(&notifier, statePath, [&failed](const QString& title, const QString&) {
      failed << title;
      return false;
    });
    QSignalSpy failingAnswers(&failing, &ReminderCheck::answered);
    failing.Check(now);
    QVERIFY(failingAnswers.wait(10000));
    QCOMPARE(failingAnswers.takeFirst().at(0).toBool(), false);
    QCOMPARE(failed.size(), 1);
    QVERIFY(failing.Sent().empty());
    QVERIFY(!QFile::exists(QString::fromStdString(statePath)));
    failing.Check(now + 0.01);  // tried again
    QVERIFY(failingAnswers.wait(10000));
    QCOMPARE(failed.size(), 2);
    QVERIFY(!QFile::exists(QString::fromStdString(statePath)));

    QStringList shown;
    ReminderCheck check(&notifier, statePath, [&shown](const QString& title, const QString& body) {
      shown << title + QLatin1Char('|') + body;
      return true;
    });
    QSignalSpy answers(&check, &ReminderCheck::answered);
    check.Check(now);
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), true);
    QCOMPARE(shown, QStringList{QStringLiteral("纪念日提醒|开业纪念日 10 周年 · 今天")});
    QCOMPARE(LoadSentReminders(statePath).size(), 2u);
    check.Check(now + 0.01);
    check.Check(now + 0.02);
    QVERIFY(!answers.wait(300));
    QCOMPARE(shown.size(), 1);
  }

  // While a notification awaits the server's answer a second check sends
  // nothing; once answered it is recorded and not sent again.
  void pendingNotificationNotSentTwice() {
    ServerOnBus bus;
    QVERIFY(bus.Registered());
    bus.server.hold = true;
    QTemporaryDir state;
    const std::string statePath = SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr);
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 10, 12, false}, 2016, "开业纪念日"}});
    const DateValue now = MakeDate(2026, 10, 12, 9, 30, 0);
    DesktopNotifier notifier(kId);
    ReminderCheck check(&notifier, statePath, nullptr);
    QSignalSpy answers(&check, &ReminderCheck::answered);

    check.Check(now);
    QTRY_COMPARE_WITH_TIMEOUT(bus.server.calls.size(), 1, 10000);
    check.Check(now + 0.01);
    check.Check(now + 0.02);
    QTest::qWait(300);
    QCOMPARE(bus.server.calls.size(), 1);
    QCOMPARE(answers.size(), 0);

    bus.Answer();
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), true);
    check.Check(now + 0.03);
    QVERIFY(!answers.wait(300));
    QCOMPARE(bus.server.calls.size(), 1);
  }

  // A server that keeps its answer back past the notifier's limit counts as
  // no answer: `done` is called once, with false, and the late answer is
  // not counted again.
  void serverTooSlowCountsAsNoAnswer() {
    ServerOnBus bus;
    QVERIFY(bus.Registered());
    bus.server.hold = true;
    DesktopNotifier notifier(kId);
    QList<bool> answers;
    notifier.Send(QStringLiteral("t"), QStringLiteral("b"), [&answers](bool accepted) { answers << accepted; });
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, DesktopNotifier::kAnswerMilliseconds + 10000);
    QCOMPARE(answers.front(), false);
    QCOMPARE(bus.server.calls.size(), 1);
    bus.Answer();
    QTest::qWait(300);
    QCOMPARE(answers.size(), 1);
  }

  // Without a tray on the desktop the tray program still reminds: its start
  // checks at once and the server gets the day's notification.
  void startWithoutTrayStillReminds() {
    ServerOnBus bus;
    QVERIFY(bus.Registered());
    QTemporaryDir state;
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 10, 12, false}, 2016, "开业纪念日"}});
    StopWindowClockAt(MakeDate(2026, 10, 12, 9, 30, 0));
    Tray tray(kId, SentRemindersPath(state.path().toLocal8Bit().constData(), nullptr));
    QSignalSpy answers(&tray.Reminders(), &ReminderCheck::answered);
    QVERIFY(!tray.Start());  // the offscreen platform has no tray
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.takeFirst().at(0).toBool(), true);
    QCOMPARE(bus.server.calls.size(), 1);
    QCOMPARE(bus.server.calls.front().body, QStringLiteral("开业纪念日 10 周年 · 今天"));
  }

 private:
  QByteArray configHome_;
};

// main: fresh runtime, configuration and state folders, and a private
// session bus (dbus-daemon) for the notifications, ended at the end.
int main(int argc, char** argv) {
  QTemporaryDir runtimeDir, configDir, stateDir, dataDir;
  QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
  qputenv("XDG_STATE_HOME", stateDir.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  StopWindowClockAt(TestClockMoment());
  InitAppState();

  PrivateSessionBus bus;
  int result = 1;
  {
    QApplication app(argc, argv);
    InstallSongFontSubstitutes();
    TrayTest test;
    result = QTest::qExec(&test, argc, argv);
  }
  return result;
}

#include "tray_test.moc"
