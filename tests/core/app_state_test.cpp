#include <gtest/gtest.h>

#include "core/app_state.h"

TEST(AppState, StartsWithEmptyTablesAndZeroFields) {
  appState.viewYear = 2006;
  appState.panelDayText = "初一";
  appState.lunarYearTable[3] = "x";
  InitAppState();
  EXPECT_EQ(appState.lunarYearTable.size(), 180u);
  EXPECT_EQ(appState.branchList.size(), 12u);
  EXPECT_EQ(appState.DayOfficerTable.size(), 12u);
  EXPECT_EQ(appState.DailyAdviceTable.size(), 12u);
  for (const auto& row : appState.lunarYearTable) EXPECT_TRUE(row.empty());
  EXPECT_EQ(appState.viewYear, 0);
  EXPECT_EQ(appState.startupGuard, 0);
  EXPECT_EQ(appState.mainFrameKnown, 0);
  EXPECT_EQ(appState.mainFrameWindow, nullptr);
  EXPECT_TRUE(appState.panelDayText.empty());
  EXPECT_EQ(appState.selectedDate, 0);
}

TEST(AppState, ReleaseEmptiesEveryText) {
  InitAppState();
  appState.branchList[0] = "寅";
  appState.yearPair = "甲子";
  ReleaseAppState();
  EXPECT_TRUE(appState.branchList[0].empty());
  EXPECT_TRUE(appState.yearPair.empty());
  EXPECT_EQ(appState.branchList.size(), 12u);
}
