// 从网上更新…; see holiday_update.h.
#include "main_window/holiday_update.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <utility>

#include "core/date_arithmetic.h"
#include "core/iso_date.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/holiday_update_fetch.h"
#include "main_window/region_preference.h"
#include "main_window/user_files.h"
#include "main_window/window_clock.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "secondary_windows/holiday_import_window.h"
#include "secondary_windows/holiday_update_window.h"

namespace {

FetchLimits& Limits() {
  static FetchLimits limits;
  return limits;
}

// The window's one fetch, and the box shown while it runs.
QPointer<HolidayUpdateFetch>& Fetch() {
  static QPointer<HolidayUpdateFetch> fetch;
  return fetch;
}
QPointer<QMessageBox>& Progress() {
  static QPointer<QMessageBox> box;
  return box;
}

}  // namespace

void SetHolidayFetchLimits(FetchLimits limits) { Limits() = limits; }
FetchLimits HolidayFetchLimits() { return Limits(); }

HolidayUpdateRequest WindowHolidayUpdateRequest(Region region, int year) {
  HolidayUpdateRequest request;
  request.region = region;
  request.year = year;
  const std::string path = WindowSourceChoiceFile();
  request.source = ChosenSource(region, {}, ReadSourceChoices(path), path);
  request.env = WindowHolidayEnvironment();
  request.importDate = IsoDateText(WindowNow());
  request.limits = Limits();
  return request;
}

void UpdateHolidaysFromSource() {
  QWidget* parent = calendarControls.window;
  if (Fetch() && Fetch()->Running()) {
    if (Progress()) Progress()->raise();
    return;
  }
  const int year = DefaultUpdateYear(HolidaysInForce(), YearOf(WindowNow()));
  if (year == 0) return;  // every year to 9999 known
  // A choice the window cannot read is said, not passed over for the
  // default: the user chose where to fetch from.
  if (const SourceChoices choices = ReadSourceChoices(WindowSourceChoiceFile()); !choices.error.empty()) {
    ShowHolidayUpdateFailure(parent, choices.error);
    return;
  }
  const HolidayUpdateRequest request = WindowHolidayUpdateRequest(StoredRegion(), year);
  HolidayUpdatePlan update = UpdateAddress(request);
  if (!update.error.empty()) {
    ShowHolidayUpdateFailure(parent, update.error);
    return;
  }
  // The fetch belongs to the window: closing it cancels a fetch under way.
  if (!Fetch()) Fetch() = new HolidayUpdateFetch(parent != nullptr ? static_cast<QObject*>(parent) : qApp);
  Progress() = ShowHolidayFetchProgress(parent, year, update.address, [] {
    if (Fetch()) Fetch()->Cancel();
  });
  Fetch()->Start(std::move(update), request.limits, [request](HolidayUpdatePlan fetched) {
    if (Progress()) {
      QObject::disconnect(Progress(), &QDialog::rejected, nullptr, nullptr);  // closed, not cancelled
      Progress()->close();
    }
    if (fetched.error.ends_with(": cancelled")) return;  // the user's 取消: nothing more to say
    ShowFetchedHolidayUpdate(std::move(fetched), request);
  });
}

void ShowFetchedHolidayUpdate(HolidayUpdatePlan update, const HolidayUpdateRequest& request) {
  QWidget* parent = calendarControls.window;
  PlanFetchedUpdate(update, request);
  if (!update.error.empty()) {
    ShowHolidayUpdateFailure(parent, update.error);
    return;
  }
  if (!PlanWrites(update.plan)) {
    ShowHolidayUpdateUnchanged(parent, update);
    return;
  }
  if (!AskToImportHolidayUpdate(parent, update)) return;
  const HolidayImportResult done =
      ImportUpdate(update, request.env, request.importDate, request.region, SeenUserHolidayLines(request.region));
  if (!done.failure.empty()) {
    ShowHolidayUpdateFailure(parent, done.failure);
    return;
  }
  // The grid shows the new days at once when they are its region's.
  if (request.region == StoredRegion() && calendarControls.dateBoard != nullptr) {
    LoadHolidayTable(request.region);
    ClearGridCells();
    DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
  }
  ShowHolidayImportSummary(parent, done.plan);
}
