// The fixed tables of the window's AppState record, copied at start-up from
// the core's constant tables (the calendar's rules read the constants).
#pragma once

// FillBranchList: 寅 卯 辰 巳 午 未 申 酉 戌 亥 子 丑 into appState.branchList.
void FillBranchList();

// InitDayOfficerTables: the twelve officer names and advice texts into
// appState.DayOfficerTable and DailyAdviceTable.
void InitDayOfficerTables();

// FillLunarYearTable: the 180 rows of the lunar year table into
// appState.lunarYearTable, lunar year 1881 first.
void FillLunarYearTable();
