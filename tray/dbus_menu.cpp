#include "tray/dbus_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QDBusError>
#include <QDBusMetaType>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>

namespace {

// Label: Qt's text of an item in dbusmenu's writing: Qt marks a mnemonic
// with '&' ("&&" a literal '&'), dbusmenu with '_' ("__" a literal '_').
QString Label(const QString& text) {
  QString label;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'&') {
      if (i + 1 == text.size()) break;  // a lone '&' at the end marks nothing
      if (text[i + 1] == u'&') {
        label += u'&';
        ++i;
      } else {
        label += u'_';
      }
    } else if (c == u'_') {
      label += QStringLiteral("__");
    } else {
      label += c;
    }
  }
  return label;
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item) {
  argument.beginStructure();
  argument << item.id << item.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item) {
  argument.beginStructure();
  argument >> item.id >> item.properties;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys) {
  argument.beginStructure();
  argument << keys.id << keys.names;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys) {
  argument.beginStructure();
  argument >> keys.id >> keys.names;
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout) {
  argument.beginStructure();
  argument << layout.id << layout.properties;
  argument.beginArray(QMetaType::fromType<QDBusVariant>());
  for (const DBusMenuLayout& child : layout.children) argument << QDBusVariant(QVariant::fromValue(child));
  argument.endArray();
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout) {
  argument.beginStructure();
  argument >> layout.id >> layout.properties;
  layout.children.clear();
  argument.beginArray();
  while (!argument.atEnd()) {
    QDBusVariant child;
    argument >> child;
    layout.children << qdbus_cast<DBusMenuLayout>(child.variant());
  }
  argument.endArray();
  argument.endStructure();
  return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
  argument.beginStructure();
  argument << event.id << event.eventId << event.data << event.timestamp;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
  argument.beginStructure();
  argument >> event.id >> event.eventId >> event.data >> event.timestamp;
  argument.endStructure();
  return argument;
}

void DBusMenu::RegisterTypes() {
  static const bool registered = [] {
    qDBusRegisterMetaType<DBusMenuItem>();
    qDBusRegisterMetaType<QList<DBusMenuItem>>();
    qDBusRegisterMetaType<DBusMenuItemKeys>();
    qDBusRegisterMetaType<QList<DBusMenuItemKeys>>();
    qDBusRegisterMetaType<DBusMenuLayout>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
    return true;
  }();
  (void)registered;
}

DBusMenu::DBusMenu(QMenu* menu, QObject* parent) : QObject(parent), menu_(menu) {
  RegisterTypes();
  WatchMenus(menu_);
}

DBusMenu::~DBusMenu() {
  if (!path_.isEmpty()) bus_.unregisterObject(path_);
}

bool DBusMenu::Export(QDBusConnection bus, const QString& path) {
  if (!bus.registerObject(path, this, QDBusConnection::ExportScriptableContents)) return false;
  bus_ = bus;
  path_ = path;
  return true;
}

QString DBusMenu::TextDirection() const {
  return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

int DBusMenu::IdOf(QAction* action) {
  const auto found = ids_.constFind(action);
  if (found != ids_.constEnd()) return *found;
  const int id = nextId_++;
  ids_.insert(action, id);
  actions_.insert(id, action);
  connect(action, &QObject::destroyed, this, [this, action, id] {
    ids_.remove(action);
    actions_.remove(id);
  });
  return id;
}

bool DBusMenu::Known(int id) const { return id == 0 || (actions_.contains(id) && actions_.value(id)); }

QMenu* DBusMenu::SubmenuOf(int id) const {
  if (id == 0) return menu_;
  const QAction* action = actions_.value(id);
  return action ? action->menu() : nullptr;
}

QVariantMap DBusMenu::Properties(int id, const QStringList& names) {
  QVariantMap p;
  if (id == 0) {
    p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
  } else if (QAction* action = actions_.value(id)) {
    if (action->isSeparator()) {
      p.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
      p.insert(QStringLiteral("label"), Label(action->text()));
    }
    if (!action->isEnabled()) p.insert(QStringLiteral("enabled"), false);
    if (!action->isVisible()) p.insert(QStringLiteral("visible"), false);
    if (action->isCheckable()) {
      const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
      p.insert(QStringLiteral("toggle-type"), radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
      p.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
    }
    if (action->menu()) p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
  }
  if (names.isEmpty()) return p;
  QVariantMap asked;
  for (const QString& name : names) {
    if (p.contains(name)) asked.insert(name, p.value(name));
  }
  return asked;
}

DBusMenuLayout DBusMenu::Layout(int id, int depth, const QStringList& names) {
  DBusMenuLayout layout{id, Properties(id, names), {}};
  QMenu* submenu = SubmenuOf(id);
  if (!submenu || depth == 0) return layout;
  for (QAction* child : submenu->actions()) layout.children << Layout(IdOf(child), depth - 1, names);
  return layout;
}

QList<int> DBusMenu::Items() {
  QList<int> all;
  const auto walk = [&](const auto& self, QMenu* menu) -> void {
    for (QAction* action : menu->actions()) {
      all << IdOf(action);
      if (action->menu()) self(self, action->menu());
    }
  };
  walk(walk, menu_);
  return all;
}

void DBusMenu::WatchMenus(QMenu* menu) {
  if (!watched_.contains(menu)) {
    watched_.insert(menu);
    menu->installEventFilter(this);
    connect(menu, &QObject::destroyed, this, [this, menu] { watched_.remove(menu); });
  }
  for (QAction* action : menu->actions()) {
    if (action->menu()) WatchMenus(action->menu());
  }
}

bool DBusMenu::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::ActionAdded || type == QEvent::ActionRemoved || type == QEvent::ActionChanged) &&
      !updatePending_) {
    // One update for everything that changes in this turn (近期 rebuilt,
    // every text written again in another script).
    updatePending_ = true;
    QTimer::singleShot(0, this, [this] {
      updatePending_ = false;
      WatchMenus(menu_);
      emit LayoutUpdated(++revision_, 0);
    });
  }
  return QObject::eventFilter(watched, event);
}

void DBusMenu::Refused(const QString& fault) {
  if (calledFromDBus()) sendErrorReply(QDBusError::InvalidArgs, fault);
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                         DBusMenuLayout& layout) {
  Items();  // every item numbered, so that any number a host holds is known
  if (!Known(parentId)) {
    Refused(QStringLiteral("there is no menu item %1").arg(parentId));
    return 0;
  }
  layout = Layout(parentId, recursionDepth, propertyNames);
  return revision_;
}

QList<DBusMenuItem> DBusMenu::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames) {
  QList<DBusMenuItem> items;
  for (int id : ids.isEmpty() ? Items() : ids) {
    if (Known(id)) items << DBusMenuItem{id, Properties(id, propertyNames)};
  }
  return items;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name) {
  const QVariantMap p = Known(id) ? Properties(id, {}) : QVariantMap();
  if (!p.contains(name)) {
    Refused(QStringLiteral("menu item %1 has no property \"%2\"").arg(id).arg(name));
    return QDBusVariant(QString());
  }
  return QDBusVariant(p.value(name));
}

bool DBusMenu::Click(int id, const QString& eventId) {
  if (id == 0 || !Known(id)) return false;
  if (eventId != QStringLiteral("clicked")) return true;  // opened, closed, hovered: nothing to do
  QAction* action = actions_.value(id);
  if (action->menu() || action->isSeparator() || !action->isEnabled()) return true;
  // After the answer, so that a host never waits on what the item does.
  QTimer::singleShot(0, action, [action] { action->trigger(); });
  return true;
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
  if (!Click(id, eventId)) Refused(QStringLiteral("there is no menu item %1").arg(id));
}

QList<int> DBusMenu::EventGroup(const QList<DBusMenuEvent>& events) {
  QList<int> errors;
  for (const DBusMenuEvent& e : events) {
    if (!Click(e.id, e.eventId)) errors << e.id;
  }
  if (!events.isEmpty() && errors.size() == events.size()) Refused(QStringLiteral("none of the menu items exists"));
  return errors;
}

bool DBusMenu::AboutToShow(int id) {
  if (!Known(id)) Refused(QStringLiteral("there is no menu item %1").arg(id));
  return false;  // the layout is told as it changes
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
  for (int id : ids) {
    if (!Known(id)) idErrors << id;
  }
  return {};
}
