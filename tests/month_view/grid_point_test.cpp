// A click and a hover find the same day under a point of the month board: the
// click selects the day whose tooltip the pointer shows there, also on the
// grid lines and at the grid's edges. August 2006 on the window's board
// (cells of 60 x 40, lines at x = 0 .. 420, y = 0 .. 240): the 1st is a
// Tuesday (cell 2), the 31st in cell 32.
#include <gtest/gtest.h>

#include <QString>

#include "core/date_arithmetic.h"
#include "month_view/month_view.h"
#include "runtime/app_state.h"

namespace {

void ShowAugust2006() {
  InitAppState();
  appState.gridColumns = 7;
  appState.gridRows = 6;
  appState.cellWidth = 60;
  appState.cellHeight = 40;
  appState.selectedDate = MakeDate(2006, 8, 15, 10, 30, 0);
  appState.viewYear = 2006;
  appState.viewMonth = 8;
  appState.highlightDay = 15;
}

TEST(GridPoint, ClickSelectsTheDayTheTooltipNames) {
  const struct {
    const char* name;
    int x, y;
    int day;  // 0: no day lies there
  } cases[] = {
      {"inside day 17's cell", 270, 100, 17},
      {"the line between days 6 and 7", 60, 60, 7},
      {"the line between days 1 and 8", 130, 40, 8},
      {"day 31's last pixel", 299, 199, 31},
      {"the last vertical line: the next row's first day", 420, 60, 13},
      {"the last vertical line on row 0", 420, 0, 6},
      {"the last vertical line after day 31: no day", 420, 180, 0},
      {"an empty cell before the 1st", 5, 5, 0},
      {"the first cell after the 31st", 300, 170, 0},
      {"the last horizontal line", 130, 240, 0},
  };
  for (const auto& c : cases) {
    ShowAugust2006();
    EXPECT_EQ(GridDayAt(c.x, c.y), c.day) << c.name;
    const QString tip = GridCellToolTip(c.x, c.y, nullptr);
    if (c.day > 0)
      EXPECT_TRUE(tip.startsWith(QStringLiteral("2006年8月%1日 ").arg(c.day))) << c.name << ": " << tip.toStdString();
    else
      EXPECT_TRUE(tip.isEmpty()) << c.name << ": " << tip.toStdString();
    OnGridClick(c.x, c.y);
    EXPECT_EQ(appState.highlightDay, c.day > 0 ? c.day : 15) << c.name;
  }
}

}  // namespace
