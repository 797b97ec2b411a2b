// StatusNotifierHost: what a desktop's panel puts on the session bus for the
// tray's items, on the test's own bus: the watcher (the program
// status_notifier_watcher, started here) and a host registered with it, on
// a connection of the host's own. Calls to the program under test, which
// may be this very process, wait with the event loop running.
#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QStringList>
#include <QTest>

class StatusNotifierHost {
 public:
  // watcherProgram: the path of status_notifier_watcher; withHost: whether
  // a host registers (a panel that shows the items).
  explicit StatusNotifierHost(const QString& watcherProgram, bool withHost = true)
      : program_(watcherProgram),
        bus_(QDBusConnection::connectToBus(QString::fromLocal8Bit(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                           QStringLiteral("status-notifier-host"))) {
    StartWatcher();
    if (!withHost || !bus_.isConnected()) return;
    const QString name = QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid());
    if (!bus_.registerService(name)) return;
    QDBusMessage call = WatcherCall(QStringLiteral("RegisterStatusNotifierHost"));
    call << name;
    host_ = Call(call).type() == QDBusMessage::ReplyMessage;
  }
  ~StatusNotifierHost() {
    StopWatcher();
    QDBusConnection::disconnectFromBus(QStringLiteral("status-notifier-host"));
  }

  bool Ready() const { return watcher_.state() == QProcess::Running && bus_.isConnected(); }
  bool HostRegistered() const { return host_; }
  QDBusConnection& Bus() { return bus_; }

  // Call: a call on the host's connection, answered while this process's
  // events run (the item may live here).
  QDBusMessage Call(const QDBusMessage& call) { return bus_.call(call, QDBus::BlockWithGui, 10000); }

  // Property: a property of an object, read as a host reads it.
  QVariant Property(const QString& service, const QString& path, const QString& interface, const QString& name) {
    QDBusMessage get = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << interface << name;
    const QDBusMessage answer = Call(get);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty()) return {};
    return answer.arguments().front().value<QDBusVariant>().variant();
  }

  // Items: the watcher's RegisteredStatusNotifierItems ("service/path").
  QStringList Items() {
    return Property(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                    QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("RegisteredStatusNotifierItems"))
        .toStringList();
  }

  // RestartWatcher: the watcher ends and a new one starts, as when a panel
  // restarts; the host registers again.
  void RestartWatcher() {
    StopWatcher();
    StartWatcher();
    if (!host_) return;
    QDBusMessage call = WatcherCall(QStringLiteral("RegisterStatusNotifierHost"));
    call << QStringLiteral("org.kde.StatusNotifierHost-%1").arg(QCoreApplication::applicationPid());
    Call(call);
  }

 private:
  static QDBusMessage WatcherCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.kde.StatusNotifierWatcher"),
                                          QStringLiteral("/StatusNotifierWatcher"),
                                          QStringLiteral("org.kde.StatusNotifierWatcher"), method);
  }
  void StartWatcher() {
    watcher_.setProgram(program_);
    watcher_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watcher_.start();
    // It says "ready" once it owns its name.
    for (int i = 0; i < 100 && watcher_.state() != QProcess::NotRunning && !watcher_.canReadLine(); ++i)
      watcher_.waitForReadyRead(100);
    watcher_.readAll();
  }
  void StopWatcher() {
    watcher_.terminate();
    watcher_.waitForFinished(5000);
  }

  QString program_;
  QProcess watcher_;
  QDBusConnection bus_;
  bool host_ = false;
};
