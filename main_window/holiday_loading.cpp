#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <string>
#include <utility>

#include "holidays/holiday_calendar.h"
#include "holidays/holiday_files.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_handlers.h"
#include "main_window/region_preference.h"
#include "main_window/user_files.h"
#include "runtime/window_script.h"

namespace {

// What the last reading found of the user's file, and for which region.
std::optional<std::pair<Region, MalformedLines>>& Seen() {
  static std::optional<std::pair<Region, MalformedLines>> seen;
  return seen;
}

}  // namespace

void LoadHolidayTable() { LoadHolidayTable(StoredRegion()); }

const MalformedLines* SeenUserHolidayLines(Region region) {
  return Seen() && Seen()->first == region ? &Seen()->second : nullptr;
}

void LoadHolidayTable(Region region) {
  LoadedHolidays loaded = LoadHolidays(WindowHolidayEnvironment(), region);
  for (const std::string& warning : loaded.warnings) qWarning("qorvel: %s", warning.c_str());
  Seen().emplace(region, std::move(loaded.userMalformed));
  PutHolidaysInForce(HolidayCalendar(region, std::move(loaded.table)));
  QStringList names;
  for (const std::string& name : NamesKeptAsWritten(HolidaysInForce())) names << QString::fromStdString(name);
  KeepHolidayNamesAsWritten(std::move(names));
}
