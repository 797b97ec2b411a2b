#include "cli/calendar_setup.h"

#include "core/app_state.h"
#include "core/branch_list.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"

void PrepareCalendar() {
  static bool prepared = false;
  if (prepared) return;
  InitAppState();
  FillBranchList();
  InitDayOfficerTables();
  FillLunarYearTable();
  prepared = true;
}
