// DBusMenu: a QMenu and its submenus served over com.canonical.dbusmenu
// (version 3), the interface through which a StatusNotifierItem host reads
// and drives a tray's menu (tray/status_notifier_item.h).
//
// Given:    menu   the menu; it must outlive this object
// Notes:    Each item has a number from 1 up, in the order first seen, for
//           as long as it lives; 0 is the menu itself. An item's properties:
//           "type" "separator" for a separator, else its "label" (its text,
//           Qt's '&' mnemonic written as dbusmenu's '_': "&&" is a '&', a
//           '_' is written "__"); "enabled" and "visible" when false;
//           "toggle-type" ("checkmark", or "radio" in an exclusive group)
//           and "toggle-state" (1 or 0) for a checkable item;
//           "children-display" "submenu" for a submenu.
//           Any change to the menus (an item added, removed or changed) is
//           told by one LayoutUpdated of the whole menu on the event loop's
//           next turn, with a new revision. A "clicked" event triggers its
//           item on the event loop's next turn, after the answer.
//           A call that names no item, or a property no item has, is
//           answered with org.freedesktop.DBus.Error.InvalidArgs.
#pragma once

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QMenu;

// The interface's structures, as they go over the bus.
struct DBusMenuItem {  // (ia{sv}): an item's number and properties
  int id = 0;
  QVariantMap properties;
};
struct DBusMenuItemKeys {  // (ias): an item's number and property names
  int id = 0;
  QStringList names;
};
struct DBusMenuLayout {  // (ia{sv}av): an item, its properties and, each in a variant, its children
  int id = 0;
  QVariantMap properties;
  QList<DBusMenuLayout> children;
};
struct DBusMenuEvent {  // (isvu): an item, the event, its data and time
  int id = 0;
  QString eventId;
  QDBusVariant data;
  uint timestamp = 0;
};
Q_DECLARE_METATYPE(DBusMenuItem)
Q_DECLARE_METATYPE(DBusMenuItemKeys)
Q_DECLARE_METATYPE(DBusMenuLayout)
Q_DECLARE_METATYPE(DBusMenuEvent)

class DBusMenu : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
  Q_PROPERTY(uint Version READ Version)
  Q_PROPERTY(QString TextDirection READ TextDirection)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

 public:
  explicit DBusMenu(QMenu* menu, QObject* parent = nullptr);
  ~DBusMenu() override;

  // Export: the menu served on `bus` at `path`; false when the path is taken.
  bool Export(QDBusConnection bus, const QString& path);

  // RegisterTypes: the structures above made known to Qt's D-Bus.
  static void RegisterTypes();

  uint Version() const { return 3; }
  QString TextDirection() const;
  QString Status() const { return QStringLiteral("normal"); }
  QStringList IconThemePath() const { return {}; }
  uint Revision() const { return revision_; }

 public slots:
  Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                              DBusMenuLayout& layout);
  Q_SCRIPTABLE QList<DBusMenuItem> GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
  Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString& name);
  Q_SCRIPTABLE void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
  Q_SCRIPTABLE QList<int> EventGroup(const QList<DBusMenuEvent>& events);
  Q_SCRIPTABLE bool AboutToShow(int id);
  Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

 signals:
  Q_SCRIPTABLE void ItemsPropertiesUpdated(const QList<DBusMenuItem>& updatedProps,
                                           const QList<DBusMenuItemKeys>& removedProps);
  Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);
  Q_SCRIPTABLE void ItemActivationRequested(int id, uint timestamp);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int IdOf(QAction* action);
  bool Known(int id) const;
  QMenu* SubmenuOf(int id) const;
  QVariantMap Properties(int id, const QStringList& names);
  DBusMenuLayout Layout(int id, int depth, const QStringList& names);
  QList<int> Items();
  void WatchMenus(QMenu* menu);
  void Refused(const QString& fault);
  bool Click(int id, const QString& eventId);

  QMenu* menu_;
  QHash<QAction*, int> ids_;
  QHash<int, QPointer<QAction>> actions_;
  QSet<QMenu*> watched_;
  int nextId_ = 1;
  uint revision_ = 1;
  bool updatePending_ = false;
  QDBusConnection bus_{QString()};
  QString path_;
};

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);
