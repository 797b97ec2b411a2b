#include "main_window/program_tables.h"

#include "core/branch_list.h"
#include "core/day_officers.h"
#include "core/lunar_year_table.h"
#include "runtime/app_state.h"

void FillBranchList() {
  for (int i = 0; i < kBranchCount; ++i) appState.branchList[i] = kBranchCycle[i];
}

void InitDayOfficerTables() {
  for (int i = 0; i < kOfficerCount; ++i) {
    appState.DayOfficerTable[i] = OfficerName(i);
    appState.DailyAdviceTable[i] = OfficerAdvice(i);
  }
}

void FillLunarYearTable() {
  for (int k = 0; k < kLunarYearRows; ++k) appState.lunarYearTable[k] = LunarYearRowText(k);
}
