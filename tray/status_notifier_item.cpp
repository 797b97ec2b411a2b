#include "tray/status_notifier_item.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QImage>
#include <QtEndian>
#include <utility>

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuPath = QStringLiteral("/StatusNotifierItem/Menu");

// How long the start waits for the watcher to say whether a host shows the
// items; a watcher answers at once.
constexpr int kWatcherAnswerMs = 1000;

void RegisterTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<StatusNotifierPixmap>();
    qDBusRegisterMetaType<QList<StatusNotifierPixmap>>();
    qDBusRegisterMetaType<StatusNotifierToolTip>();
    return true;
  }();
  (void)registered;
}

// Each program holds one item; the number tells a second one apart.
int itemCount = 0;

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierPixmap& pixmap) {
  argument.beginStructure();
  argument << pixmap.width << pixmap.height << pixmap.argb;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierPixmap& pixmap) {
  argument.beginStructure();
  argument >> pixmap.width >> pixmap.height >> pixmap.argb;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& toolTip) {
  argument.beginStructure();
  argument << toolTip.iconName << toolTip.iconPixmaps << toolTip.title << toolTip.description;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& toolTip) {
  argument.beginStructure();
  argument >> toolTip.iconName >> toolTip.iconPixmaps >> toolTip.title >> toolTip.description;
  argument.endStructure();
  return argument;
}

StatusNotifierItem::StatusNotifierItem(QString id, QMenu* menu, QObject* parent)
    : QObject(parent),
      id_(std::move(id)),
      service_(QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++itemCount)),
      menu_(menu),
      watcher_(kWatcher, QDBusConnection::sessionBus(), QDBusServiceWatcher::WatchForRegistration) {
  RegisterTypes();
  // A watcher that starts (a panel restarted) knows no item yet.
  connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, this, [this] {
    if (registered_) RegisterWithWatcher();
  });
}

StatusNotifierItem::~StatusNotifierItem() {
  if (!registered_) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  bus.unregisterObject(kItemPath);
  bus.unregisterService(service_);  // the watcher sees the name go
}

bool StatusNotifierItem::WatcherPresent() {
  const QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() && bus.interface()->isServiceRegistered(kWatcher).value();
}

bool StatusNotifierItem::HostRegistered() {
  QDBusMessage get = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
  get << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
  const QDBusMessage answer = QDBusConnection::sessionBus().call(get, QDBus::Block, kWatcherAnswerMs);
  return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
         answer.arguments().front().value<QDBusVariant>().variant().toBool();
}

bool StatusNotifierItem::Register() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !menu_.Export(bus, kMenuPath) ||
      !bus.registerObject(kItemPath, this, QDBusConnection::ExportScriptableContents) ||
      !bus.registerService(service_))
    return false;
  registered_ = true;
  RegisterWithWatcher();
  return true;
}

void StatusNotifierItem::RegisterWithWatcher() {
  QDBusMessage call = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, kWatcher,
                                                     QStringLiteral("RegisterStatusNotifierItem"));
  call << service_;
  QDBusConnection::sessionBus().asyncCall(call);  // nothing waits for the answer
}

QDBusObjectPath StatusNotifierItem::Menu() const { return QDBusObjectPath(kMenuPath); }

void StatusNotifierItem::SetTitle(const QString& title) {
  if (title == title_) return;
  title_ = title;
  emit NewTitle();
}

void StatusNotifierItem::SetIcon(std::function<QList<QImage>()> images) {
  images_ = std::move(images);
  pixmaps_.clear();
  emit NewIcon();
}

void StatusNotifierItem::SetToolTip(const QString& text) {
  if (text == toolTip_) return;
  toolTip_ = text;
  emit NewToolTip();
}

QList<StatusNotifierPixmap> StatusNotifierItem::IconPixmap() const {
  if (pixmaps_.isEmpty() && images_) {
    for (const QImage& image : images_()) pixmaps_ << Pixmap(image);
  }
  return pixmaps_;
}

StatusNotifierPixmap StatusNotifierItem::Pixmap(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  StatusNotifierPixmap p{argb.width(), argb.height(), QByteArray(argb.width() * argb.height() * 4, '\0')};
  auto* out = reinterpret_cast<uchar*>(p.argb.data());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x, out += 4) qToBigEndian<quint32>(line[x], out);
  }
  return p;
}

void StatusNotifierItem::Activate(int, int) { emit activated(); }

void StatusNotifierItem::SecondaryActivate(int, int) {}

void StatusNotifierItem::ContextMenu(int x, int y) { emit contextMenuRequested(QPoint(x, y)); }

void StatusNotifierItem::Scroll(int, const QString&) {}
