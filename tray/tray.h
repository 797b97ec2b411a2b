// Tray: Qorvel in the system tray (`qorvel --tray`): the icon drawn for
// today, its tooltip and menu, the day's change at local midnight, and the
// reminders.
//
// It checks once a minute, never more often, and when logind (on the system
// bus, where there is one) says the machine woke: today from the window's
// clock (WindowNow), so tests
// move the clock rather than wait. The days off are the region's the window
// shows (main_window/region_preference.h): the stored one from the start,
// and the tooltip and 近期 follow at once when the window's 地区 changes it. Left click shows the window on today, or
// hides it when it is shown. The menu: 打开万年历, 近期 (the next ten events,
// almanac/upcoming_events.h; an item shows the window on its day), 提醒 (the
// reminder settings, and 自动检查节假日安排: tray/holiday_update_offer.h),
// 登录时启动 (the autostart entry), 退出.
//
// Where the session bus has a StatusNotifierWatcher (the panels of KDE,
// GNOME with AppIndicator support, and most under Wayland), the icon is a
// StatusNotifierItem (tray/status_notifier_item.h) with the menu over
// dbusmenu; its Title is the program's name, 万年历, and its Id "qorvel",
// as Qt's own item gave it, so that a panel keeps what the user set for it.
// Elsewhere it is Qt's system tray icon (the XEmbed tray of X11 panels).
// The menu, and the item's Title, are in the window's script.
#pragma once

#include <QMenu>
#include <QObject>
#include <QSystemTrayIcon>
#include <QTimer>
#include <memory>

#include "core/date_value.h"
#include "tray/desktop_notifier.h"
#include "tray/holiday_update_offer.h"
#include "tray/reminder_check.h"
#include "tray/status_notifier_item.h"

class Tray : public QObject {
  Q_OBJECT

 public:
  // The check's period: a minute.
  static constexpr int kCheckMilliseconds = 60 * 1000;

  // desktopId: the program's desktop entry id (notifications, autostart).
  // statePath: the state file of the sent reminders.
  // autostartPath: where 登录时启动 writes the autostart entry
  // (tray/autostart_entry.h: AutostartPath); empty when the user has no
  // configuration folder (the item then cannot be ticked).
  Tray(const QString& desktopId, const std::string& statePath, std::string autostartPath = {},
       QObject* parent = nullptr);
  ~Tray() override;

  // Start: draws today, shows the icon (a StatusNotifierItem where the
  // session bus has a watcher, else the XEmbed tray's icon where the
  // desktop has that tray), checks the reminders and starts the minute
  // timer. Returns whether the icon shows: false where nothing shows it
  // (no tray, or a watcher without a host); the reminders run either way.
  bool Start();

  // Check: what the timer does: the day (icon, tooltip, 近期) when it
  // changed, then the reminders.
  void Check();

  // TooltipText: the tooltip of a day: the grid's tooltip lines
  // (almanac/day_tooltip.h) with the folk days, the holiday line and the
  // lunar year's pair.
  static QString TooltipText(DateValue day);

  // The icon and the tooltip of the day shown.
  const QIcon& DayIcon() const { return dayIcon_; }
  const QString& ToolTip() const { return toolTip_; }
  // Title: the item's title, the program's name in the window's script.
  static QString Title();
  // The StatusNotifierItem, or the XEmbed tray's icon; null when not used.
  StatusNotifierItem* Item() { return item_.get(); }
  QSystemTrayIcon* XEmbedIcon() { return icon_.get(); }
  QMenu& Menu() { return menu_; }
  QMenu& UpcomingMenu() { return *upcoming_; }
  QTimer& Timer() { return timer_; }
  ReminderCheck& Reminders() { return *reminders_; }
  HolidayUpdateOffer& HolidayOffer() { return *holidayOffer_; }
  DateValue ShownDay() const { return shownDay_; }

  // ToggleWindow: the left click: shows the window on today, or hides it.
  static void ToggleWindow();
  // ShowWindowOnToday: 打开万年历.
  static void ShowWindowOnToday();
  // ShowWindowOn: an item of 近期: the window on the event's day.
  static void ShowWindowOn(DateValue day);

 private slots:
  // logind's signal before a suspend (true) and after the wake (false).
  void OnPrepareForSleep(bool sleeping);

 private:
  void ShowDay(DateValue today);
  void BuildMenu();
  bool ShowTrayMessage(const QString& title, const QString& body);

  QString desktopId_;
  std::string autostartPath_;
  QIcon dayIcon_;
  QString toolTip_;
  QMenu menu_;
  // Made by Start, the one the desktop has. The XEmbed icon is made only
  // without a watcher: Qt's own would register a second item with it.
  std::unique_ptr<StatusNotifierItem> item_;
  std::unique_ptr<QSystemTrayIcon> icon_;
  QMenu* upcoming_ = nullptr;
  QTimer timer_;
  DesktopNotifier notifier_;
  std::unique_ptr<ReminderCheck> reminders_;
  std::unique_ptr<HolidayUpdateOffer> holidayOffer_;  // tray/holiday_update_offer.h
  DateValue shownDay_ = -1;
  bool shown_ = false;
};
