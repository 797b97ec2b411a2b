// status_notifier_watcher: a small org.kde.StatusNotifierWatcher for the
// tests, on the session bus in DBUS_SESSION_BUS_ADDRESS (the test's own).
//
// It keeps the items and hosts that register, each until its name leaves
// the bus, as a desktop's watcher does: RegisterStatusNotifierItem with a
// bus name (the item at /StatusNotifierItem) or with an object path (the
// item at that path of the caller's connection), RegisterStatusNotifierHost,
// the properties RegisteredStatusNotifierItems ("service/path" each),
// IsStatusNotifierHostRegistered and ProtocolVersion, and their signals.
// It prints "ready" on standard output once it owns its name, and runs
// until it is ended (SIGTERM).
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QStringList>
#include <cstdio>

namespace {

const QString kWatcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");

class Watcher : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
  Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)

 public:
  explicit Watcher(const QDBusConnection& bus) : names_(bus.interface()->service(), bus) {
    names_.setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(&names_, &QDBusServiceWatcher::serviceUnregistered, this, &Watcher::NameLeft);
  }

  QStringList RegisteredStatusNotifierItems() const { return items_; }
  bool IsStatusNotifierHostRegistered() const { return !hosts_.isEmpty(); }
  int ProtocolVersion() const { return 0; }

 public slots:
  Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString& serviceOrPath) {
    const bool isPath = serviceOrPath.startsWith(QLatin1Char('/'));
    const QString service = isPath ? message().service() : serviceOrPath;
    const QString item = service + (isPath ? serviceOrPath : kItemPath);
    if (items_.contains(item)) return;
    items_ << item;
    names_.addWatchedService(service);
    emit StatusNotifierItemRegistered(item);
  }

  Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString& service) {
    if (hosts_.contains(service)) return;
    hosts_ << service;
    names_.addWatchedService(service);
    emit StatusNotifierHostRegistered();
  }

 signals:
  Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString& item);
  Q_SCRIPTABLE void StatusNotifierItemUnregistered(const QString& item);
  Q_SCRIPTABLE void StatusNotifierHostRegistered();
  Q_SCRIPTABLE void StatusNotifierHostUnregistered();

 private:
  void NameLeft(const QString& service) {
    for (const QString& item : QStringList(items_)) {
      if (item.startsWith(service + QLatin1Char('/'))) {
        items_.removeAll(item);
        emit StatusNotifierItemUnregistered(item);
      }
    }
    if (hosts_.removeAll(service) > 0 && hosts_.isEmpty()) emit StatusNotifierHostUnregistered();
    names_.removeWatchedService(service);
  }

  QStringList items_, hosts_;
  QDBusServiceWatcher names_;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  Watcher watcher(bus);
  if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                          QDBusConnection::ExportScriptableContents | QDBusConnection::ExportAllProperties) ||
      !bus.registerService(kWatcherName)) {
    std::fprintf(stderr, "status_notifier_watcher: cannot own %s\n", qPrintable(kWatcherName));
    return 1;
  }
  std::puts("ready");
  std::fflush(stdout);
  return QCoreApplication::exec();
}

#include "status_notifier_watcher.moc"
