#include <QtGlobal>
#include <cstdlib>
#include <string>
#include <utility>

#include "holidays/holiday_files.h"
#include "holidays/holidays_in_force.h"
#include "main_window/calendar_handlers.h"

void LoadHolidayTable() {
  LoadedHolidays loaded =
      LoadHolidays({std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"), std::getenv("HOME")});
  for (const std::string& warning : loaded.warnings) qWarning("qorvel: %s", warning.c_str());
  PutHolidaysInForce(std::move(loaded.table));
}
