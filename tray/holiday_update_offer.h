// HolidayUpdateOffer: the tray's yearly offer of the coming year's holiday
// arrangement, for the user who ticked 自动检查节假日安排 in the tray's 提醒
// menu (off by default; nothing is ever fetched before it is ticked).
//
// From 1 November, while the coming year is not known in the window's
// region (地区), past New Year too (the year then begun), at most once a
// day, the tray fetches that year from
// the region's source (holiday_import/holiday_update.h), off the GUI thread
// (main_window/holiday_update_fetch.h), so that a slow server never holds up
// the tray's menu or the reminders. When the source has the year and it
// would change the calendar, a notification says so, with the action 查看;
// taking it shows the update in the window (ShowFetchedHolidayUpdate), to
// be imported or not. The offer is made once a year; a failed fetch (the
// year not published yet, no network) is tried again the next day, and a
// region without a source is never fetched for.
//
// Values kept in the preferences: holidayCheck (1 when ticked),
// holidayCheckDay (the day count of the last fetch), holidayOfferYear (the
// year last offered).
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "core/date_value.h"
#include "holiday_import/holiday_update.h"
#include "holidays/holiday_calendar.h"
#include "main_window/holiday_update_fetch.h"

class QMenu;

struct HolidayCheckState {
  bool ticked = false;
  int lastCheckDay = 0;  // DayNumber of the last fetch's day, 0 for none
  int offeredYear = 0;   // the year last offered, 0 for none
};

// HolidayCheckDue: the year the tray fetches for on `today`, or 0: when
// ticked, in November or December the next year, from January to October
// the year begun (the one offered since November), whichever it is not
// known to `calendar`, not offered yet, and not fetched for today.
int HolidayCheckDue(const HolidayCheckState& state, DateValue today, const HolidayCalendar& calendar);

// StoredHolidayCheckState: the state kept in the preferences.
HolidayCheckState StoredHolidayCheckState();

class HolidayUpdateOffer : public QObject {
  Q_OBJECT

 public:
  // desktopId: the program's desktop entry, named in the notification.
  explicit HolidayUpdateOffer(QString desktopId, QObject* parent = nullptr);

  // AddMenuItem: 自动检查节假日安排, checkable, bound to holidayCheck.
  void AddMenuItem(QMenu* remind);

  // Check: what the tray's minute check does: starts the day's fetch when
  // one is due (HolidayCheckDue), else nothing.
  void Check(DateValue now);

  bool Fetching() const { return fetch_.Running(); }

 signals:
  // A fetch is over: `offered` when the notification was sent.
  void checked(bool offered);

 private slots:
  // org.freedesktop.Notifications' signal: an action of a notification.
  void OnActionInvoked(uint id, const QString& action);

 private:
  void Offer(HolidayUpdatePlan update, const HolidayUpdateRequest& request);

  QString desktopId_;
  HolidayUpdateFetch fetch_;
  // The update offered and its notification, until its action is taken.
  struct Offered {
    uint notification = 0;
    HolidayUpdatePlan update;
    HolidayUpdateRequest request;
  };
  std::optional<Offered> offered_;
};
