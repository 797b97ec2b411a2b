// The tray as a StatusNotifierItem, read and driven over D-Bus as a panel
// does: a watcher (status_notifier_watcher) and a host on the test's own
// session bus. The item's properties (its Title the program's name in the
// script in force, its stable Id, the tooltip and the icon's pixmaps of
// today, byte for byte), their change at midnight and with the script, the
// menu's layout against the tray's menu, clicks on its items, calls that
// name no item; an item registered again when the watcher restarts, and
// one without a host that does not count as shown. Last, the program
// itself (`qorvel --tray` on an X server of its own, as a desktop runs it,
// where Qt would register an item of its own) registers one item, with
// the Title in Taiwan's script, and ends from its menu's 退出.
// QORVEL_SHOTS_DIR, when set, receives the item's images and its menu as a
// host draws them.
#include <QAction>
#include <QActionGroup>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <string>

#include <unistd.h>

#include "app/program_entry.h"
#include "core/date_arithmetic.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "runtime/app_state.h"
#include "runtime/window_script.h"
#include "tests/gui/gui_test_support.h"
#include "tests/gui/private_session_bus.h"
#include "tests/gui/status_notifier_host.h"
#include "tray/reminder_check.h"
#include "tray/tray.h"
#include "tray/tray_icon_picture.h"

namespace {

const QString kId = QStringLiteral("org.example.qorvel.Qorvel");
const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString kItemPath = QStringLiteral("/StatusNotifierItem");
const QString kMenuInterface = QStringLiteral("com.canonical.dbusmenu");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");

// A menu item as GetLayout gives it, read here without the program's own
// reading of the structure.
struct Node {
  int id = -1;
  QVariantMap properties;
  QList<Node> children;
  QString Label() const { return properties.value(QStringLiteral("label")).toString(); }
  QString Type() const { return properties.value(QStringLiteral("type")).toString(); }
  QString Toggle() const {
    if (!properties.contains(QStringLiteral("toggle-type"))) return {};
    return properties.value(QStringLiteral("toggle-type")).toString() + QLatin1Char(' ') +
           QString::number(properties.value(QStringLiteral("toggle-state")).toInt());
  }
  const Node* Find(const QString& label) const {
    if (Label() == label) return this;
    for (const Node& child : children)
      if (const Node* found = child.Find(label)) return found;
    return nullptr;
  }
};

Node ReadNode(const QDBusArgument& argument) {
  Node node;
  argument.beginStructure();
  argument >> node.id >> node.properties;
  argument.beginArray();
  while (!argument.atEnd()) {
    QDBusVariant child;
    argument >> child;
    node.children << ReadNode(child.variant().value<QDBusArgument>());
  }
  argument.endArray();
  argument.endStructure();
  return node;
}

// Pixmaps: an a(iiay) of ARGB32 in network byte order, as images.
QList<QImage> Pixmaps(const QVariant& value) {
  QList<QImage> images;
  const QDBusArgument argument = value.value<QDBusArgument>();
  argument.beginArray();
  while (!argument.atEnd()) {
    int width = 0, height = 0;
    QByteArray bytes;
    argument.beginStructure();
    argument >> width >> height >> bytes;
    argument.endStructure();
    QImage image(width, height, QImage::Format_ARGB32);
    if (bytes.size() != width * height * 4) return {};
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x, data += 4) image.setPixel(x, y, qFromBigEndian<quint32>(data));
    images << image;
  }
  argument.endArray();
  return images;
}

// ToolTipTitle: the title of a (sa(iiay)ss) tooltip.
QString ToolTipTitle(const QVariant& value) {
  const QDBusArgument argument = value.value<QDBusArgument>();
  QString iconName, title, description;
  argument.beginStructure();
  argument >> iconName;
  argument.beginArray();
  while (!argument.atEnd()) {
    int width = 0, height = 0;
    QByteArray bytes;
    argument.beginStructure();
    argument >> width >> height >> bytes;
    argument.endStructure();
  }
  argument.endArray();
  argument >> title >> description;
  argument.endStructure();
  return title;
}

// Plain: the pixels of an image, whatever its ratio, as ARGB32.
QImage Plain(QImage image) {
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_ARGB32);
}

// DrawnAsAHostWould: a menu built from a layout read over the bus, as a
// host draws it ('_' marks a mnemonic there, '&' here), for the pictures
// QORVEL_SHOTS_DIR asks for.
void DrawnAsAHostWould(const Node& node, QMenu* menu) {
  for (const Node& child : node.children) {
    if (child.Type() == QStringLiteral("separator")) {
      menu->addSeparator();
      continue;
    }
    QString text = child.Label();
    text.replace(QLatin1Char('&'), QStringLiteral("&&")).replace(QStringLiteral("__"), QStringLiteral("\x01"));
    text.replace(QLatin1Char('_'), QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('_'));
    if (!child.children.isEmpty()) {
      DrawnAsAHostWould(child, menu->addMenu(text));
      continue;
    }
    QAction* action = menu->addAction(text);
    action->setCheckable(child.properties.contains(QStringLiteral("toggle-type")));
    action->setChecked(child.properties.value(QStringLiteral("toggle-state")).toInt() == 1);
    if (child.properties.value(QStringLiteral("toggle-type")).toString() == QStringLiteral("radio")) {
      auto* group = menu->findChild<QActionGroup*>();
      action->setActionGroup(group ? group : new QActionGroup(menu));
    }
  }
}

// Shoot: under QORVEL_SHOTS_DIR, the item's 22 and 44 pixel images and its
// menu and submenus as a host draws them.
void Shoot(const QList<QImage>& images, const Node& root) {
  const QString shots = qEnvironmentVariable("QORVEL_SHOTS_DIR");
  if (shots.isEmpty()) return;
  for (const QImage& image : images) {
    if (image.width() == 22 || image.width() == 44)
      image.save(shots + QStringLiteral("/sni_icon_%1.png").arg(image.width()));
  }
  QMenu menu;
  DrawnAsAHostWould(root, &menu);
  menu.ensurePolished();
  menu.adjustSize();
  menu.grab().save(shots + QStringLiteral("/sni_menu.png"));
  for (QAction* action : menu.actions()) {
    if (!action->menu()) continue;
    action->menu()->adjustSize();
    action->menu()->grab().save(shots + QStringLiteral("/sni_menu_%1.png").arg(menu.actions().indexOf(action)));
  }
}

// Signals: the item's and the menu's signals as the host receives them.
class Signals : public QObject {
  Q_OBJECT
 public:
  int title = 0, icon = 0, toolTip = 0, layout = 0;
 public slots:
  void NewTitle() { ++title; }
  void NewIcon() { ++icon; }
  void NewToolTip() { ++toolTip; }
  void LayoutUpdated(uint, int) { ++layout; }
};

// DayAt: the day of a moment, at 00:00.
DateValue DayAt(DateValue moment) { return MakeDate(YearOf(moment), MonthOf(moment), DayOf(moment), 0, 0, 0); }

}  // namespace

class StatusNotifierTest : public QObject {
  Q_OBJECT

  // The item under test and the panel that reads it.
  struct Shown {
    StatusNotifierHost panel{QStringLiteral(QORVEL_SNI_WATCHER)};
    Tray tray{kId, std::string()};
    QString service;
  };

  QVariant Item(Shown& s, const char* name) {
    return s.panel.Property(s.service, kItemPath, kItemInterface, QString::fromLatin1(name));
  }
  QDBusMessage MenuCall(Shown& s, const char* method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(s.service, QStringLiteral("/StatusNotifierItem/Menu"),
                                                       kMenuInterface, QString::fromLatin1(method));
    call.setArguments(arguments);
    return s.panel.Call(call);
  }
  Node Layout(Shown& s) {
    const QDBusMessage answer = MenuCall(s, "GetLayout", {0, -1, QStringList()});
    if (answer.arguments().size() != 2) return {};
    return ReadNode(answer.arguments().at(1).value<QDBusArgument>());
  }
  // Start: the tray started under the panel; its item's bus name.
  bool Start(Shown& s) {
    if (!s.panel.Ready() || !s.panel.HostRegistered() || !s.tray.Start()) return false;
    for (int i = 0; i < 1000 && s.panel.Items().isEmpty(); ++i) QTest::qWait(10);
    if (s.panel.Items().size() != 1) return false;
    s.service = s.panel.Items().front().section(QLatin1Char('/'), 0, 0);
    return s.service == s.tray.Item()->ServiceName();
  }

 private slots:
  void cleanup() {
    CloseAllWindows();
    calendarControls = CalendarControls{};
    SetWindowScript(Script::Simplified);
    StopWindowClockAt(TestClockMoment());
    PutWindowAnniversaries({});
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Qorvel/qorvel.ini"));
  }

  // What a host reads: the fixed properties, the tooltip of today and
  // every image of today's icon, each exactly the tray's drawing.
  void theItemAsAHostReadsIt() {
    Shown s;
    QVERIFY(Start(s));
    QCOMPARE(Item(s, "Id").toString(), QStringLiteral("qorvel"));
    QCOMPARE(Item(s, "Title").toString(), QStringLiteral("万年历"));
    QCOMPARE(Item(s, "Category").toString(), QStringLiteral("ApplicationStatus"));
    QCOMPARE(Item(s, "Status").toString(), QStringLiteral("Active"));
    QCOMPARE(Item(s, "ItemIsMenu").toBool(), false);
    QCOMPARE(Item(s, "IconName").toString(), QString());
    QCOMPARE(Item(s, "Menu").value<QDBusObjectPath>().path(), QStringLiteral("/StatusNotifierItem/Menu"));
    const DateValue today = DayAt(TestClockMoment());
    QCOMPARE(ToolTipTitle(Item(s, "ToolTip")), Tray::TooltipText(today));
    QVERIFY(ToolTipTitle(Item(s, "ToolTip")).startsWith(QStringLiteral("2025年6月14日 星期六")));
    const QList<QImage> images = Pixmaps(Item(s, "IconPixmap"));
    QList<int> sides;
    for (const QImage& image : images) sides << image.width();
    QCOMPARE(sides, (QList<int>{16, 22, 24, 32, 44, 48, 64, 96, 128}));
    const QString label = TrayIconLabel(today);
    QCOMPARE(images[1], Plain(TrayIconImage(22, 1, 14, label)));
    QCOMPARE(images[4], Plain(TrayIconImage(22, 2, 14, label)));
    QCOMPARE(images[8], Plain(TrayIconImage(64, 2, 14, label)));
    QCOMPARE(qAlpha(images[1].pixel(0, 0)), 0);  // a transparent corner, in the alpha byte
    QCOMPARE(QColor(images[1].pixel(11, 2)).red(), QColor(TrayIconImage(22, 1, 14, label).pixel(11, 2)).red());
  }

  // 除夕 a minute before midnight, then 春节: the icon and the tooltip are
  // told and read anew; the script's change tells the title and the menu.
  void itFollowsTodayAndTheScript() {
    StopWindowClockAt(MakeDate(2026, 2, 16, 23, 59, 30));
    Shown s;
    QVERIFY(Start(s));
    Signals told;
    QVERIFY(s.panel.Bus().connect(s.service, kItemPath, kItemInterface, QStringLiteral("NewIcon"), &told, SLOT(NewIcon())));
    QVERIFY(s.panel.Bus().connect(s.service, kItemPath, kItemInterface, QStringLiteral("NewToolTip"), &told,
                                  SLOT(NewToolTip())));
    QVERIFY(s.panel.Bus().connect(s.service, kItemPath, kItemInterface, QStringLiteral("NewTitle"), &told,
                                  SLOT(NewTitle())));
    QVERIFY(s.panel.Bus().connect(s.service, QStringLiteral("/StatusNotifierItem/Menu"), kMenuInterface,
                                  QStringLiteral("LayoutUpdated"), &told, SLOT(LayoutUpdated(uint, int))));
    QVERIFY(ToolTipTitle(Item(s, "ToolTip")).startsWith(QStringLiteral("2026年2月16日 星期一")));
    const QImage before = Pixmaps(Item(s, "IconPixmap")).at(1);

    StopWindowClockAt(MakeDate(2026, 2, 17, 0, 0, 30));
    s.tray.Check();
    QTRY_VERIFY(told.icon >= 1 && told.toolTip >= 1);
    QVERIFY(ToolTipTitle(Item(s, "ToolTip")).startsWith(QStringLiteral("2026年2月17日 星期二 第8周\n农历丙午年正月初一\n春节")));
    const QImage after = Pixmaps(Item(s, "IconPixmap")).at(1);
    QVERIFY(after != before);
    QCOMPARE(after, Plain(TrayIconImage(22, 1, 17, QStringLiteral("春节"))));
    QTRY_VERIFY(told.layout >= 1);  // 近期 begins a day later
    QCOMPARE(Layout(s).Find(QStringLiteral("近期"))->children.front().Label(), QStringLiteral("2月17日  春节 · 今天"));

    const int layoutsBefore = told.layout;
    SetWindowScript(Script::Traditional);
    QTRY_VERIFY(told.title >= 1 && told.layout > layoutsBefore);
    QCOMPARE(Item(s, "Title").toString(), QStringLiteral("萬年曆"));
    const Node traditional = Layout(s);
    QCOMPARE(traditional.children.front().Label(), QStringLiteral("打開萬年曆"));
    QVERIFY(traditional.Find(QStringLiteral("紀念日提前3天提醒")));
    QVERIFY(ToolTipTitle(Item(s, "ToolTip")).contains(QStringLiteral("農曆丙午年")));
    QCOMPARE(Item(s, "Id").toString(), QStringLiteral("qorvel"));  // the Id stays
  }

  // The layout is the tray's menu: its items in order, the submenus, the
  // separators, the check marks and the radio group with their states;
  // 近期 as the tray lists it, a name's '&' and '_' written for dbusmenu.
  void theMenuIsTheTrayMenu() {
    PutWindowAnniversaries({{{AnniversaryCalendar::Gregorian, 6, 20, false}, 0, "A&B_C"}});
    Shown s;
    QVERIFY(Start(s));
    const QDBusMessage answer = MenuCall(s, "GetLayout", {0, -1, QStringList()});
    QCOMPARE(answer.signature(), QStringLiteral("u(ia{sv}av)"));
    const Node root = Layout(s);
    QCOMPARE(root.id, 0);
    QCOMPARE(root.properties.value(QStringLiteral("children-display")).toString(), QStringLiteral("submenu"));
    QStringList top;
    for (const Node& item : root.children) top << (item.Type() == QStringLiteral("separator") ? QStringLiteral("—") : item.Label());
    QCOMPARE(top, (QStringList{QStringLiteral("打开万年历"), QStringLiteral("近期"), QStringLiteral("提醒"),
                               QStringLiteral("登录时启动"), QStringLiteral("—"), QStringLiteral("退出")}));
    QCOMPARE(root.children[3].Toggle(), QStringLiteral("checkmark 0"));
    const Node* remind = root.Find(QStringLiteral("提醒"));
    QCOMPARE(remind->properties.value(QStringLiteral("children-display")).toString(), QStringLiteral("submenu"));
    QStringList reminders;
    for (const Node& item : remind->children)
      reminders << (item.Type() == QStringLiteral("separator") ? QStringLiteral("—") : item.Label() + QLatin1Char(' ') + item.Toggle());
    QCOMPARE(reminders, (QStringList{QStringLiteral("提醒纪念日与放假、调休 checkmark 1"), QStringLiteral("—"),
                                     QStringLiteral("纪念日当天提醒 radio 0"), QStringLiteral("纪念日提前1天提醒 radio 0"),
                                     QStringLiteral("纪念日提前3天提醒 radio 1"), QStringLiteral("纪念日提前7天提醒 radio 0"),
                                     QStringLiteral("—"), QStringLiteral("农历节日 checkmark 0"),
                                     QStringLiteral("二十四节气 checkmark 0"), QStringLiteral("—"),
                                     QStringLiteral("自动检查节假日安排 checkmark 0")}));
    const Node* upcoming = root.Find(QStringLiteral("近期"));
    const QList<QAction*> actions = s.tray.UpcomingMenu().actions();
    QCOMPARE(upcoming->children.size(), actions.size());
    int named = -1;
    for (int i = 0; i < actions.size(); ++i) {
      if (!actions[i]->text().contains(QStringLiteral("A&&B_C"))) {  // the menu shows "A&B_C"
        QCOMPARE(upcoming->children[i].Label(), actions[i]->text());
        continue;
      }
      named = i;
      QString label = actions[i]->text();
      QCOMPARE(upcoming->children[i].Label(), label.replace(QStringLiteral("A&&B_C"), QStringLiteral("A&B__C")));
    }
    QVERIFY(named >= 0);
    Shoot(Pixmaps(Item(s, "IconPixmap")), root);

    // One level, one item, some properties, as hosts also ask.
    const QDBusMessage shallow = MenuCall(s, "GetLayout", {0, 1, QStringList{QStringLiteral("label")}});
    const Node one = ReadNode(shallow.arguments().at(1).value<QDBusArgument>());
    QCOMPARE(one.children.size(), 6);
    QVERIFY(one.Find(QStringLiteral("近期"))->children.isEmpty());
    QCOMPARE(one.children[2].properties.keys(), QStringList{QStringLiteral("label")});
    const QDBusMessage group =
        MenuCall(s, "GetGroupProperties", {QVariant::fromValue(QList<int>{root.children[0].id, root.children[5].id}),
                                           QStringList{QStringLiteral("label")}});
    QCOMPARE(group.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(group.signature(), QStringLiteral("a(ia{sv})"));
    const QDBusMessage property = MenuCall(s, "GetProperty", {root.children[5].id, QStringLiteral("label")});
    QCOMPARE(property.arguments().at(0).value<QDBusVariant>().variant().toString(), QStringLiteral("退出"));
    QCOMPARE(s.panel.Property(s.service, QStringLiteral("/StatusNotifierItem/Menu"), kMenuInterface,
                              QStringLiteral("Version")).toUInt(), 3u);
  }

  // Clicks from the host: a radio item stores its lead and the layout
  // shows it ticked; an item of 近期 shows the window on its day; the
  // item's Activate shows the window on today, and hides it again.
  void theMenuIsDrivenOverTheBus() {
    Shown s;
    QVERIFY(Start(s));
    QPointer<QWidget> window = LoadMainWindow();
    window->hide();
    const Node root = Layout(s);
    const Node* seven = root.Find(QStringLiteral("纪念日提前7天提醒"));
    QCOMPARE(MenuCall(s, "Event", {seven->id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u}).type(),
             QDBusMessage::ReplyMessage);
    QTRY_COMPARE(StoredReminderSettings().leadDays, 7);
    QTRY_COMPARE(Layout(s).Find(QStringLiteral("纪念日提前7天提醒"))->Toggle(), QStringLiteral("radio 1"));
    QCOMPARE(Layout(s).Find(QStringLiteral("纪念日提前3天提醒"))->Toggle(), QStringLiteral("radio 0"));

    const Node& first = root.Find(QStringLiteral("近期"))->children.front();
    QCOMPARE(MenuCall(s, "Event", {first.id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u}).type(),
             QDBusMessage::ReplyMessage);
    QTRY_VERIFY(window->isVisible());
    const QRegularExpressionMatch day = QRegularExpression(QStringLiteral("^(\\d+)月(\\d+)日")).match(first.Label());
    QVERIFY2(day.hasMatch(), qPrintable(first.Label()));
    QCOMPARE(DayNumber(appState.selectedDate),
             DayNumber(MakeDate(2025, day.captured(1).toInt(), day.captured(2).toInt(), 0, 0, 0)));

    window->hide();
    QDBusMessage activate = QDBusMessage::createMethodCall(s.service, kItemPath, kItemInterface, QStringLiteral("Activate"));
    activate << 10 << 10;
    QCOMPARE(s.panel.Call(activate).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(window->isVisible());
    QCOMPARE(DayNumber(appState.selectedDate), DayNumber(TestClockMoment()));
    QCOMPARE(s.panel.Call(activate).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY(!window->isVisible());
  }

  // Calls that name no item, or a property no item has, or that have the
  // wrong types: an error each, and the menu as it was.
  void callsThatNameNoItemAreRefused_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("error");
    const QVariant zero = QVariant::fromValue(QDBusVariant(0));
    QTest::newRow("the layout of no item") << "GetLayout" << QVariantList{9999, -1, QStringList()} << kInvalidArgs;
    QTest::newRow("a click on no item") << "Event" << QVariantList{9999, QStringLiteral("clicked"), zero, 0u}
                                        << kInvalidArgs;
    QTest::newRow("a click on the menu itself") << "Event" << QVariantList{0, QStringLiteral("clicked"), zero, 0u}
                                                << kInvalidArgs;
    QTest::newRow("a property no item has") << "GetProperty" << QVariantList{1, QStringLiteral("colour")}
                                            << kInvalidArgs;
    QTest::newRow("a click with its id as a string")
        << "Event" << QVariantList{QStringLiteral("1"), QStringLiteral("clicked"), zero, 0u} << kUnknownMethod;
  }
  void callsThatNameNoItemAreRefused() {
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, error);
    Shown s;
    QVERIFY(Start(s));
    const Node before = Layout(s);
    const QDBusMessage answer = MenuCall(s, method.toLatin1().constData(), arguments);
    QCOMPARE(answer.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(answer.errorName(), error);
    QTest::qWait(50);
    QCOMPARE(Layout(s).children.size(), before.children.size());
    QCOMPARE(StoredReminderSettings().leadDays, 3);
  }

  // A panel restarted: its new watcher knows the item again.
  void aRestartedWatcherKnowsTheItemAgain() {
    Shown s;
    QVERIFY(Start(s));
    s.panel.RestartWatcher();
    QTRY_COMPARE_WITH_TIMEOUT(s.panel.Items(), QStringList{s.service + kItemPath}, 10000);
  }

  // A watcher without a host: the item registers, but nothing shows it,
  // and the tray says so (the program then shows the window).
  void aWatcherWithoutAHostShowsNothing() {
    StatusNotifierHost panel(QStringLiteral(QORVEL_SNI_WATCHER), false);
    QVERIFY(panel.Ready());
    Tray tray(kId, std::string());
    QVERIFY(!tray.Start());
    QVERIFY(tray.Item() != nullptr);
    QVERIFY(tray.XEmbedIcon() == nullptr);
    QTRY_COMPARE(panel.Items().size(), 1);
  }

  // The program as a desktop runs it, on an X server of its own (where Qt
  // would put an item of its own on the bus): one item, titled in Taiwan's
  // script from the locale, its menu in that script; its 退出 ends it.
  void theProgramUnderAPanel() {
    StatusNotifierHost panel(QStringLiteral(QORVEL_SNI_WATCHER));
    QVERIFY(panel.Ready() && panel.HostRegistered());
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("zh_TW.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // The X client libraries' one-time allocations are not named in the
    // leak suppressions; the program's own are checked in process here.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setChildProcessModifier([] { ::setpgid(0, 0); });  // xvfb-run, Xvfb and qorvel end together
    program.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral(QORVEL_PROGRAM), QStringLiteral("--tray")});
    const auto end = qScopeGuard([&program] {
      if (program.state() == QProcess::NotRunning) return;
      ::kill(-static_cast<pid_t>(program.processId()), SIGKILL);
      program.waitForFinished(10000);
    });
    QTRY_COMPARE_WITH_TIMEOUT(panel.Items().size(), 1, 60000);
    QTest::qWait(1000);
    QCOMPARE(panel.Items().size(), 1);  // and no second item
    const QString service = panel.Items().front().section(QLatin1Char('/'), 0, 0);
    const QString path = QLatin1Char('/') + panel.Items().front().section(QLatin1Char('/'), 1);
    QCOMPARE(panel.Property(service, path, kItemInterface, QStringLiteral("Title")).toString(), QStringLiteral("萬年曆"));
    QCOMPARE(panel.Property(service, path, kItemInterface, QStringLiteral("Id")).toString(), QStringLiteral("qorvel"));
    const QString menu = panel.Property(service, path, kItemInterface, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
    QDBusMessage get = QDBusMessage::createMethodCall(service, menu, kMenuInterface, QStringLiteral("GetLayout"));
    get << 0 << -1 << QStringList();
    const QDBusMessage layout = panel.Call(get);
    QCOMPARE(layout.arguments().size(), 2);
    const Node root = ReadNode(layout.arguments().at(1).value<QDBusArgument>());
    QVERIFY(!root.children.isEmpty());
    QCOMPARE(root.children.front().Label(), QStringLiteral("打開萬年曆"));
    QCOMPARE(root.children.back().Label(), QStringLiteral("退出"));
    QDBusMessage quit = QDBusMessage::createMethodCall(service, menu, kMenuInterface, QStringLiteral("Event"));
    quit << root.children.back().id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << 0u;
    QCOMPARE(panel.Call(quit).type(), QDBusMessage::ReplyMessage);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QTRY_VERIFY(panel.Items().isEmpty());
  }
};

// main: fresh runtime, configuration, data and state folders, and a
// session bus of the test's own.
int main(int argc, char** argv) {
  QTemporaryDir runtimeDir, configDir, dataDir, stateDir;
  QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", dataDir.path().toLocal8Bit());
  qputenv("XDG_STATE_HOME", stateDir.path().toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  StopWindowClockAt(TestClockMoment());
  InitAppState();
  PrivateSessionBus bus;
  if (!bus.Started()) {
    std::fputs("status_notifier_test: dbus-daemon did not start\n", stderr);
    return 1;
  }
  int result = 1;
  {
    QApplication app(argc, argv);
    InstallSongFontSubstitutes();
    StatusNotifierTest test;
    result = QTest::qExec(&test, argc, argv);
  }
  return result;
}

#include "status_notifier_test.moc"
