#include "tray/tray.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDBusConnection>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "almanac/day_description.h"
#include "almanac/day_tooltip.h"
#include "almanac/upcoming_events.h"
#include "core/date_arithmetic.h"
#include "tray/autostart_entry.h"
#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "main_window/region_preference.h"
#include "tray/status_notifier_item.h"
#include "tray/tray_icon_picture.h"
#include "main_window/window_clock.h"
#include "runtime/settings_store.h"
#include "runtime/shaped_window.h"
#include "runtime/window_script.h"

namespace {

// How many events the 近期 menu lists, and how far ahead it looks for them.
constexpr int kUpcomingItems = 10;
constexpr int kUpcomingDays = 366;

// The StatusNotifierItem's Id: the program's name, as Qt's item gave it.
const QString kItemId = QStringLiteral("qorvel");

// MenuText: a text shown as a menu item's whole text: Qt would take an '&'
// in it (an anniversary's name) for a mnemonic's mark.
QString MenuText(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

DateValue DayOfMoment(DateValue now) { return MakeDate(YearOf(now), MonthOf(now), DayOf(now), 0, 0, 0); }

QString Q(const std::string& text) { return QString::fromStdString(text); }

// AddSetting: a checkable item bound to a stored value (1 or 0).
QAction* AddSetting(QMenu* menu, const QString& text, const QString& name, bool on) {
  QAction* item = menu->addAction(QString());
  SetScriptText(item, text);
  item->setCheckable(true);
  item->setChecked(on);
  QObject::connect(item, &QAction::toggled, item, [name](bool checked) { WriteStoredInt(name, checked ? 1 : 0); });
  return item;
}

}  // namespace

Tray::Tray(const QString& desktopId, const std::string& statePath, std::string autostartPath, QObject* parent)
    : QObject(parent), desktopId_(desktopId), autostartPath_(std::move(autostartPath)), notifier_(desktopId) {
  reminders_ = std::make_unique<ReminderCheck>(
      &notifier_, statePath, [this](const QString& title, const QString& body) { return ShowTrayMessage(title, body); });
  holidayOffer_ = std::make_unique<HolidayUpdateOffer>(desktopId_);
  timer_.setInterval(kCheckMilliseconds);
  timer_.setTimerType(Qt::VeryCoarseTimer);
  connect(&timer_, &QTimer::timeout, this, &Tray::Check);
  BuildMenu();
  // The title, the menu, the tooltip and 近期 follow the window's script at
  // once.
  WhenScriptChanges(this, [this] {
    RewriteScriptTexts(&menu_);
    if (item_) item_->SetTitle(Title());
    if (shownDay_ != -1) ShowDay(shownDay_);
  });
  // The tooltip's holiday line and 近期 follow the window's region at once;
  // the reminders read the calendar in force at each check.
  WhenRegionChanges(this, [this] {
    if (shownDay_ != -1) ShowDay(shownDay_);
  });
}

Tray::~Tray() = default;

QString Tray::Title() { return InWindowScript(QStringLiteral("万年历")); }

bool Tray::Start() {
  ShowDay(DayOfMoment(WindowNow()));
  if (StatusNotifierItem::WatcherPresent()) {
    item_ = std::make_unique<StatusNotifierItem>(kItemId, &menu_);
    item_->SetTitle(Title());
    item_->SetIcon([day = shownDay_] { return TrayIconImages(day); });
    item_->SetToolTip(toolTip_);
    connect(item_.get(), &StatusNotifierItem::activated, this, [] { ToggleWindow(); });
    connect(item_.get(), &StatusNotifierItem::contextMenuRequested, this, [this](QPoint at) { menu_.popup(at); });
    shown_ = item_->Register() && StatusNotifierItem::HostRegistered();
  } else if (QSystemTrayIcon::isSystemTrayAvailable()) {
    icon_ = std::make_unique<QSystemTrayIcon>();
    icon_->setIcon(dayIcon_);
    icon_->setToolTip(toolTip_);
    icon_->setContextMenu(&menu_);
    connect(icon_.get(), &QSystemTrayIcon::activated, this, [](QSystemTrayIcon::ActivationReason reason) {
      if (reason == QSystemTrayIcon::Trigger) ToggleWindow();
    });
    icon_->show();
    shown_ = true;
  }
  timer_.start();
  // The day may have changed during a suspend: check as soon as the
  // machine wakes. Without a system bus or logind the minute's check does.
  QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
                                       QStringLiteral("/org/freedesktop/login1"),
                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                       QStringLiteral("PrepareForSleep"), this, SLOT(OnPrepareForSleep(bool)));
  reminders_->Check(WindowNow());
  holidayOffer_->Check(WindowNow());
  return shown_;
}

void Tray::OnPrepareForSleep(bool sleeping) {
  if (!sleeping) Check();
}

void Tray::Check() {
  const DateValue now = WindowNow();
  const DateValue today = DayOfMoment(now);
  if (DayNumber(today) != DayNumber(shownDay_)) ShowDay(today);
  reminders_->Check(now);
  holidayOffer_->Check(now);
}

void Tray::ShowDay(DateValue today) {
  shownDay_ = today;
  dayIcon_ = TrayIconFor(today);
  toolTip_ = TooltipText(today);
  if (item_) {
    item_->SetIcon([today] { return TrayIconImages(today); });
    item_->SetToolTip(toolTip_);
  }
  if (icon_) {
    icon_->setIcon(dayIcon_);
    icon_->setToolTip(toolTip_);
  }
  upcoming_->clear();
  for (const UpcomingEvent& e : UpcomingEvents(today, kUpcomingDays, kUpcomingItems)) {
    // An anniversary's name stays as the user typed it.
    QAction* item = upcoming_->addAction(
        MenuText(InWindowScriptKeepingNames(Q(MonthDayText(e.day) + "  " + UpcomingEventLine(e)))));
    connect(item, &QAction::triggered, this, [day = e.day] { ShowWindowOn(day); });
  }
  if (upcoming_->isEmpty()) upcoming_->addAction(InWindowScript(QStringLiteral("（无）")))->setEnabled(false);
}

QString Tray::TooltipText(DateValue day) {
  QStringList lines;
  for (const std::string& line : DayTooltipLines(DescribeDay(day), {.lunarYear = true})) lines << Q(line);
  return InWindowScriptKeepingNames(lines.join(QLatin1Char('\n')));  // the anniversaries' names as typed
}

void Tray::BuildMenu() {
  // Each item keeps its simplified text, written again when the script
  // changes (RewriteScriptTexts); a submenu's title is its menuAction's.
  const auto item = [](QAction* action, const QString& simplified) {
    SetScriptText(action, simplified);
    return action;
  };
  connect(item(menu_.addAction(QString()), QStringLiteral("打开万年历")), &QAction::triggered, this,
          [] { ShowWindowOnToday(); });
  upcoming_ = menu_.addMenu(QString());
  item(upcoming_->menuAction(), QStringLiteral("近期"));

  QMenu* remind = menu_.addMenu(QString());
  item(remind->menuAction(), QStringLiteral("提醒"));
  const ReminderSettings settings = StoredReminderSettings();
  AddSetting(remind, QStringLiteral("提醒纪念日与放假、调休"), QStringLiteral("remind"), settings.enabled);
  remind->addSeparator();
  auto* leads = new QActionGroup(remind);
  for (int lead : kReminderLeads) {
    QAction* choice = item(remind->addAction(QString()), lead == 0 ? QStringLiteral("纪念日当天提醒")
                                                                 : QStringLiteral("纪念日提前%1天提醒").arg(lead));
    choice->setCheckable(true);
    choice->setChecked(lead == settings.leadDays);
    choice->setActionGroup(leads);
    connect(choice, &QAction::triggered, choice, [lead] { WriteStoredInt(QStringLiteral("remindLead"), lead); });
  }
  remind->addSeparator();
  AddSetting(remind, QStringLiteral("农历节日"), QStringLiteral("remindFestivals"), settings.festivals);
  AddSetting(remind, QStringLiteral("二十四节气"), QStringLiteral("remindTerms"), settings.terms);
  remind->addSeparator();
  holidayOffer_->AddMenuItem(remind);

  QAction* autostart = item(menu_.addAction(QString()), QStringLiteral("登录时启动"));
  autostart->setCheckable(true);
  autostart->setChecked(AutostartEntryExists(autostartPath_));
  connect(autostart, &QAction::toggled, this, [this, autostart](bool on) {
    const std::string& path = autostartPath_;
    const std::string error = on ? WriteAutostartEntry(path, desktopId_.toStdString()) : RemoveAutostartEntry(path);
    if (error.empty()) return;
    QSignalBlocker keep(autostart);
    autostart->setChecked(AutostartEntryExists(path));  // the item says what is on disk
    qWarning("qorvel: %s", error.c_str());
  });

  menu_.addSeparator();
  connect(item(menu_.addAction(QString()), QStringLiteral("退出")), &QAction::triggered, this, [] {
    QWidget* window = MainWindow();
    if (!window) return QApplication::quit();
    SetHideOnClose(window, false);
    DestroyWindow(window);  // the event loop ends with the window
  });
}

bool Tray::ShowTrayMessage(const QString& title, const QString& body) {
  // Only the XEmbed tray's icon shows messages of its own; a desktop with a
  // StatusNotifierWatcher has a notification server.
  if (!shown_ || !icon_ || !QSystemTrayIcon::supportsMessages()) return false;
  icon_->showMessage(title, body, dayIcon_);
  return true;
}

void Tray::ToggleWindow() {
  QWidget* window = MainWindow();
  if (!window) return;
  if (window->isVisible() && !window->isMinimized()) {
    window->hide();
  } else {
    ShowWindowOnToday();
  }
}

void Tray::ShowWindowOnToday() {
  QWidget* window = MainWindow();
  if (!window) return;
  BringWindowForward(window);
  OnGridKey(Qt::Key_Home, Qt::NoModifier);
}

void Tray::ShowWindowOn(DateValue day) {
  QWidget* window = MainWindow();
  if (!window) return;
  BringWindowForward(window);
  SelectDate(day);
}
