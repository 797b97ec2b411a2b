// A notification server in a process of its own, for the tray's fault
// tests: it takes org.freedesktop.Notifications on the session bus named by
// DBUS_SESSION_BUS_ADDRESS, prints "ready" once it owns the name and
// "notify SUMMARY|BODY" for each notification, and then, by its one
// argument:
//   accept   answers with an id
//   refuse   answers with an error
//   silent   never answers
//   exit     ends the process in the middle of the call, unanswered
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>
#include <cstdlib>

class Server : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  explicit Server(QString mode) : mode_(std::move(mode)) {}

 public slots:
  uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body, const QStringList&,
              const QVariantMap&, int) {
    std::printf("notify %s|%s\n", qPrintable(summary), qPrintable(body));
    std::fflush(stdout);
    if (mode_ == QStringLiteral("exit")) std::_Exit(0);
    if (mode_ == QStringLiteral("refuse")) sendErrorReply(QDBusError::Failed, QStringLiteral("refused by the test"));
    if (mode_ == QStringLiteral("silent")) {
      setDelayedReply(true);
      held_.append(message());  // kept, never answered
    }
    return ++count_;
  }

 private:
  QString mode_;
  uint count_ = 0;
  QList<QDBusMessage> held_;
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("accept");
  Server server(mode);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server, QDBusConnection::ExportAllSlots) ||
      !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
    std::fprintf(stderr, "fake_notification_daemon: cannot take the name: %s\n", qPrintable(bus.lastError().message()));
    return 2;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return app.exec();
}

#include "fake_notification_daemon.moc"
