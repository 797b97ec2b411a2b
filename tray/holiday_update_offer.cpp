#include "tray/holiday_update_offer.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMenu>
#include <QStringList>
#include <QVariantMap>
#include <utility>

#include "core/date_arithmetic.h"
#include "holidays/holidays_in_force.h"
#include "main_window/holiday_update.h"
#include "main_window/main_window.h"
#include "main_window/region_preference.h"
#include "main_window/user_files.h"
#include "main_window/window_clock.h"
#include "runtime/settings_store.h"
#include "runtime/shaped_window.h"
#include "runtime/window_script.h"

namespace {

// The State Council's notice comes out in November or December.
constexpr int kFirstOfferMonth = 11;

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kView = QStringLiteral("view");

}  // namespace

int HolidayCheckDue(const HolidayCheckState& state, DateValue today, const HolidayCalendar& calendar) {
  const int year = MonthOf(today) >= kFirstOfferMonth ? YearOf(today) + 1 : YearOf(today);
  if (!state.ticked || year > kLastYear || calendar.YearKnown(year)) return 0;
  if (state.offeredYear >= year || state.lastCheckDay == DayNumber(today)) return 0;
  return year;
}

HolidayCheckState StoredHolidayCheckState() {
  const QList<int> v = ReadStoredInts(
      {QStringLiteral("holidayCheck"), QStringLiteral("holidayCheckDay"), QStringLiteral("holidayOfferYear")});
  return {v[0] == 1, v[1], v[2]};
}

HolidayUpdateOffer::HolidayUpdateOffer(QString desktopId, QObject* parent)
    : QObject(parent), desktopId_(std::move(desktopId)) {
  QDBusConnection::sessionBus().connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
                                        SLOT(OnActionInvoked(uint, QString)));
}

void HolidayUpdateOffer::AddMenuItem(QMenu* remind) {
  QAction* item = remind->addAction(QString());
  SetScriptText(item, QStringLiteral("自动检查节假日安排"));
  item->setCheckable(true);
  item->setChecked(StoredHolidayCheckState().ticked);
  connect(item, &QAction::toggled, this, [](bool on) { WriteStoredInt(QStringLiteral("holidayCheck"), on ? 1 : 0); });
}

void HolidayUpdateOffer::Check(DateValue now) {
  if (fetch_.Running()) return;
  const DateValue today = MakeDate(YearOf(now), MonthOf(now), DayOf(now), 0, 0, 0);
  const int year = HolidayCheckDue(StoredHolidayCheckState(), today, HolidaysInForce());
  if (year == 0) return;
  // A choice of sources that cannot be read: never the default instead.
  if (!ReadSourceChoices(WindowSourceChoiceFile()).error.empty()) return;
  const HolidayUpdateRequest request = WindowHolidayUpdateRequest(StoredRegion(), year);
  HolidayUpdatePlan update = UpdateAddress(request);
  if (!update.error.empty()) return;  // no source for the region, or an address refused: nothing to fetch
  WriteStoredInt(QStringLiteral("holidayCheckDay"), DayNumber(today));
  fetch_.Start(std::move(update), request.limits, [this, request](HolidayUpdatePlan fetched) {
    PlanFetchedUpdate(fetched, request);
    // Unticked meanwhile, or nothing to offer: tried again tomorrow.
    if (!StoredHolidayCheckState().ticked || !fetched.error.empty() || !PlanWrites(fetched.plan)) {
      emit checked(false);
      return;
    }
    Offer(std::move(fetched), request);
  });
}

void HolidayUpdateOffer::Offer(HolidayUpdatePlan update, const HolidayUpdateRequest& request) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    emit checked(false);
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), desktopId_);
  const QString title = InWindowScript(QStringLiteral("%1年节假日安排已公布")).arg(update.year);
  const QString body =
      InWindowScript(QStringLiteral("来源：%1\n点“查看”看看会改动哪些日子，再决定是否导入。")).arg(QString::fromStdString(update.address));
  const QStringList actions = {QStringLiteral("default"), QString(), kView, InWindowScript(QStringLiteral("查看"))};
  // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (0: until taken)
  call << QStringLiteral("Qorvel") << 0u << desktopId_ << title << body << actions << hints << 0;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, update = std::move(update), request](QDBusPendingCallWatcher* w) mutable {
            const QDBusPendingReply<uint> reply = *w;
            w->deleteLater();
            if (reply.isError()) {  // no server: tried again tomorrow
              emit checked(false);
              return;
            }
            WriteStoredInt(QStringLiteral("holidayOfferYear"), update.year);
            offered_ = Offered{reply.value(), std::move(update), request};
            emit checked(true);
          });
}

void HolidayUpdateOffer::OnActionInvoked(uint id, const QString& action) {
  if (!offered_ || offered_->notification != id || (action != kView && action != QStringLiteral("default"))) return;
  Offered taken = std::move(*offered_);
  offered_.reset();
  if (QWidget* window = MainWindow()) BringWindowForward(window);
  // Planned again on the user's file as it is now, then shown.
  taken.request.importDate = WindowHolidayUpdateRequest(taken.request.region, taken.request.year).importDate;
  ShowFetchedHolidayUpdate(std::move(taken.update), taken.request);
}
