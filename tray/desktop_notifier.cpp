#include "tray/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

namespace {

constexpr char kConnectionName[] = "qorvel-notifications";

// SessionBus: the notifications' own connection to the session bus the
// desktop names (DBUS_SESSION_BUS_ADDRESS), made again when the one made
// before has gone: Qt's default session connection never comes back once
// its bus has gone away. Without an address, Qt's default connection, tried
// once, so that no bus is launched at every notification.
QDBusConnection SessionBus() {
  const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
  if (address.isEmpty()) return QDBusConnection::sessionBus();
  const QString name = QString::fromLatin1(kConnectionName);
  QDBusConnection bus(name);
  if (bus.isConnected()) return bus;
  QDBusConnection::disconnectFromBus(name);
  return QDBusConnection::connectToBus(address, name);
}

}  // namespace

DesktopNotifier::DesktopNotifier(QString desktopId, QObject* parent)
    : DesktopNotifier(std::move(desktopId), kAnswerMilliseconds, parent) {}

DesktopNotifier::DesktopNotifier(QString desktopId, int answerMilliseconds, QObject* parent)
    : QObject(parent), desktopId_(std::move(desktopId)), answerMilliseconds_(answerMilliseconds) {}

void DesktopNotifier::Send(const QString& title, const QString& body, std::function<void(bool)> done) {
  QDBusConnection bus = SessionBus();
  if (!bus.isConnected()) {
    // Answered from the event loop, as a server's answer would be.
    QTimer::singleShot(0, this, [done] { done(false); });
    return;
  }
  QDBusMessage call =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                     QStringLiteral("/org/freedesktop/Notifications"),
                                     QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), desktopId_);
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout
  call << QStringLiteral("Qorvel") << 0u << desktopId_ << title << body << QStringList() << hints << -1;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, answerMilliseconds_), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<uint> reply = *w;
    w->deleteLater();
    done(!reply.isError());
  });
}
