#include <QtGlobal>
#include <string>
#include <utility>

#include "holidays/holiday_files.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_handlers.h"
#include "main_window/user_files.h"

void LoadHolidayTable() {
  LoadedHolidays loaded = LoadHolidays(WindowHolidayEnvironment());
  for (const std::string& warning : loaded.warnings) qWarning("qorvel: %s", warning.c_str());
  PutHolidaysInForce(std::move(loaded.table));
}
