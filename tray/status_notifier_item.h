// StatusNotifierItem: a tray icon as the StatusNotifierItem protocol gives
// it (org.kde.StatusNotifierItem on the session bus), with its menu over
// com.canonical.dbusmenu (tray/dbus_menu.h): the tray of the panels of
// KDE Plasma, of GNOME with AppIndicator support, and of most others under
// Wayland, where the old XEmbed tray does not exist.
//
// The item owns the bus name org.kde.StatusNotifierItem-PID-1, serves the
// item at /StatusNotifierItem and its menu at /StatusNotifierItem/Menu, and
// registers with the watcher (org.kde.StatusNotifierWatcher), again each
// time a watcher starts (a panel restarted). Its Category is
// ApplicationStatus, its Status Active; its icon goes as pixmaps
// (IconPixmap: the images given, ARGB32 in network byte order) and no icon
// name; its ToolTip's title is the tooltip's text, as
// plain text. A host's Activate (a left click) emits activated(), its
// ContextMenu (where the host does not draw the menu itself)
// contextMenuRequested() at the host's point.
#pragma once

#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

#include "tray/dbus_menu.h"

class QMenu;

// The protocol's structures, as they go over the bus.
struct StatusNotifierPixmap {  // (iiay): width, height, ARGB32 pixels in network byte order
  int width = 0, height = 0;
  QByteArray argb;
};
struct StatusNotifierToolTip {  // (sa(iiay)ss): icon name, icon pixmaps, title, description
  QString iconName;
  QList<StatusNotifierPixmap> iconPixmaps;
  QString title, description;
};
Q_DECLARE_METATYPE(StatusNotifierPixmap)
Q_DECLARE_METATYPE(StatusNotifierToolTip)

class StatusNotifierItem : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
  Q_PROPERTY(QString Category READ Category)
  Q_PROPERTY(QString Id READ Id)
  Q_PROPERTY(QString Title READ Title)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(int WindowId READ WindowId)
  Q_PROPERTY(QString IconName READ NoName)
  Q_PROPERTY(QList<StatusNotifierPixmap> IconPixmap READ IconPixmap)
  Q_PROPERTY(QString OverlayIconName READ NoName)
  Q_PROPERTY(QList<StatusNotifierPixmap> OverlayIconPixmap READ NoPixmaps)
  Q_PROPERTY(QString AttentionIconName READ NoName)
  Q_PROPERTY(QList<StatusNotifierPixmap> AttentionIconPixmap READ NoPixmaps)
  Q_PROPERTY(QString AttentionMovieName READ NoName)
  Q_PROPERTY(StatusNotifierToolTip ToolTip READ ToolTip)
  Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
  Q_PROPERTY(QDBusObjectPath Menu READ Menu)

 public:
  // id: the item's Id, the same in every session; menu: its menu, which
  // must outlive the item.
  StatusNotifierItem(QString id, QMenu* menu, QObject* parent = nullptr);
  ~StatusNotifierItem() override;

  // WatcherPresent: whether the session bus has a watcher to register with.
  static bool WatcherPresent();
  // HostRegistered: whether the watcher says a host shows the items (false
  // when it does not answer within a second).
  static bool HostRegistered();

  // Register: the item and its menu put on the session bus and registered
  // with the watcher. Returns false when the bus refuses the name or the
  // objects.
  bool Register();

  // What the item shows; each tells the hosts (NewTitle, NewIcon,
  // NewToolTip) when it changes.
  void SetTitle(const QString& title);
  void SetToolTip(const QString& text);
  // SetIcon: the icon's images, one per size, made when a host first reads
  // them (a host takes them all; the program's start need not wait).
  void SetIcon(std::function<QList<QImage>()> images);

  // ServiceName: the bus name the item owns.
  QString ServiceName() const { return service_; }
  DBusMenu& MenuExport() { return menu_; }

  // The properties, as the hosts read them.
  QString Category() const { return QStringLiteral("ApplicationStatus"); }
  QString Id() const { return id_; }
  QString Title() const { return title_; }
  QString Status() const { return QStringLiteral("Active"); }
  int WindowId() const { return 0; }
  QString NoName() const { return {}; }
  QList<StatusNotifierPixmap> IconPixmap() const;
  QList<StatusNotifierPixmap> NoPixmaps() const { return {}; }
  StatusNotifierToolTip ToolTip() const { return {QString(), {}, toolTip_, QString()}; }
  bool ItemIsMenu() const { return false; }
  QDBusObjectPath Menu() const;

  // Pixmap: an image as the protocol sends it.
  static StatusNotifierPixmap Pixmap(const QImage& image);

 public slots:
  Q_SCRIPTABLE void Activate(int x, int y);
  Q_SCRIPTABLE void SecondaryActivate(int x, int y);
  Q_SCRIPTABLE void ContextMenu(int x, int y);
  Q_SCRIPTABLE void Scroll(int delta, const QString& orientation);

 signals:
  Q_SCRIPTABLE void NewTitle();
  Q_SCRIPTABLE void NewIcon();
  Q_SCRIPTABLE void NewAttentionIcon();
  Q_SCRIPTABLE void NewOverlayIcon();
  Q_SCRIPTABLE void NewToolTip();
  Q_SCRIPTABLE void NewStatus(const QString& status);

  // For the program: a host's left click, and its request for the menu.
  void activated();
  void contextMenuRequested(QPoint at);

 private:
  void RegisterWithWatcher();

  QString id_, title_, toolTip_, service_;
  std::function<QList<QImage>()> images_;
  mutable QList<StatusNotifierPixmap> pixmaps_;  // of images_, made when first read
  DBusMenu menu_;
  QDBusServiceWatcher watcher_;
  bool registered_ = false;
};

QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusNotifierToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusNotifierToolTip& toolTip);
