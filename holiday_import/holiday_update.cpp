#include "holiday_import/holiday_update.h"

#include <algorithm>

#include "holiday_import/source_address.h"
#include "holiday_import/update_sources.h"
#include "core/date_value.h"

#ifndef QORVEL_VERSION
#define QORVEL_VERSION "unknown"
#endif

namespace {

// YearsText: "2025, 2026" as a file's years are listed.
std::string YearsText(const std::vector<int>& years) {
  std::string text;
  for (int year : years) text += (text.empty() ? "" : ", ") + std::to_string(year);
  return text;
}

}  // namespace

HolidayUpdatePlan UpdateAddress(const HolidayUpdateRequest& request) {
  HolidayUpdatePlan update;
  update.year = request.year;
  if (request.source.address.empty()) {
    update.error = std::string(RegionCode(request.region)) + ": no source to update from: " +
                   std::string(WhyNoUpdateSource(request.region));
    return update;
  }
  const SourceAddress address = SourceAddressOf(request.source.address, request.year);
  if (!address.error.empty()) {
    update.error = address.error + " (" + request.source.from + ")";
    return update;
  }
  update.address = address.url;
  update.warning = address.warning;
  return update;
}

void FetchUpdate(HolidayUpdatePlan& update, const FetchLimits& limits, const std::atomic<bool>* cancel) {
  if (!update.error.empty()) return;
  FetchedText fetched = FetchArrangementText(CheckSourceAddress(update.address), limits, UpdateUserAgent(), cancel);
  if (!fetched.warning.empty()) update.warning = fetched.warning;
  if (!fetched.error.empty()) {
    update.error = update.address + ": " + fetched.error;
    if (fetched.error.starts_with("not found")) {
      update.error += ": the arrangement of " + std::to_string(update.year) + " is not published there (yet)";
    }
    return;
  }
  update.text = std::move(fetched.text);
}

void PlanFetchedUpdate(HolidayUpdatePlan& update, const HolidayUpdateRequest& request) {
  if (!update.error.empty()) return;
  // The text goes through the import as a file would, named by the
  // address asked for (a redirect's target may be a CDN's passing name).
  update.plan = PlanArrangementImport({{update.address, update.text}}, request.env, request.importDate, request.region);
  if (!update.plan.error.empty()) {
    update.error = update.plan.error;
    return;
  }
  const ImportedFileSummary& file = update.plan.files.front();
  if (std::find(file.years.begin(), file.years.end(), request.year) == file.years.end()) {
    update.error = update.address + ": it holds the arrangement of " + YearsText(file.years) + ", not of " +
                   std::to_string(request.year);
  }
}

HolidayUpdatePlan PlanHolidayUpdate(const HolidayUpdateRequest& request) {
  HolidayUpdatePlan update = UpdateAddress(request);
  FetchUpdate(update, request.limits, request.cancel);
  PlanFetchedUpdate(update, request);
  return update;
}

HolidayImportResult ImportUpdate(const HolidayUpdatePlan& update, const HolidayEnvironment& env,
                                 std::string_view importDate, Region region, const MalformedLines* seen) {
  return ImportArrangements({{update.address, update.text}}, env, importDate, region, seen, &update.plan.changes);
}

int DefaultUpdateYear(const HolidayCalendar& calendar, int currentYear) {
  for (int year = std::max(currentYear + 1, kFirstYear); year <= kLastYear; ++year) {
    if (!calendar.YearKnown(year)) return year;
  }
  return 0;
}

std::string UpdateUserAgent() { return "Qorvel/" QORVEL_VERSION; }
