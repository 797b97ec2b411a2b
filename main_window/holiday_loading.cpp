#include <QStringList>
#include <QtGlobal>
#include <string>
#include <utility>

#include "holidays/holiday_calendar.h"
#include "holidays/holiday_files.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_handlers.h"
#include "main_window/region_preference.h"
#include "main_window/user_files.h"
#include "runtime/window_script.h"

void LoadHolidayTable() { LoadHolidayTable(StoredRegion()); }

void LoadHolidayTable(Region region) {
  LoadedHolidays loaded = LoadHolidays(WindowHolidayEnvironment(), region);
  for (const std::string& warning : loaded.warnings) qWarning("qorvel: %s", warning.c_str());
  PutHolidaysInForce(HolidayCalendar(region, std::move(loaded.table)));
  QStringList names;
  for (const std::string& name : NamesKeptAsWritten(HolidaysInForce())) names << QString::fromStdString(name);
  KeepHolidayNamesAsWritten(std::move(names));
}
