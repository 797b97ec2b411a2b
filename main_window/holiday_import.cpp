// The grid menu's 导入节假日安排…: the files chosen in a file dialog are
// imported into the user's holiday file of the window's region (地区) as
// `qorvel-cal holidays import --region` does it (holiday_import/holiday_import.h), and a box says what was added,
// or why nothing was (secondary_windows/holiday_import_window.h). The
// import reads the file again under its lock; the malformed lines the
// window saw when it last read it may stay, a new one refuses the import.
#include <QStringList>
#include <string>
#include <vector>

#include "core/date_arithmetic.h"
#include "core/iso_date.h"
#include "holiday_import/holiday_import.h"
#include "main_window/calendar_controls.h"
#include "main_window/calendar_handlers.h"
#include "main_window/region_preference.h"
#include "main_window/user_files.h"
#include "main_window/window_clock.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"
#include "secondary_windows/holiday_import_window.h"

void ImportHolidayFiles() {
  const QStringList chosen = ChooseHolidayFiles(calendarControls.window);
  if (chosen.isEmpty()) return;
  std::vector<std::string> paths;
  for (const QString& path : chosen) paths.push_back(path.toStdString());
  const DateValue today = WindowNow();
  const Region region = StoredRegion();
  const HolidayImportResult imported =
      ImportHolidays(paths, WindowHolidayEnvironment(), IsoDateText(today), region, SeenUserHolidayLines(region));
  if (!imported.failure.empty()) {
    ShowHolidayImportFailure(calendarControls.window, imported.failure);
    return;
  }
  // Read again also when the import changed nothing: another program may
  // have changed the file since the window read it.
  LoadHolidayTable(region);
  ClearGridCells();
  DrawMonthGrid(YearOf(appState.selectedDate), MonthOf(appState.selectedDate), DayOf(appState.selectedDate));
  ShowHolidayImportSummary(calendarControls.window, imported.plan);
}
