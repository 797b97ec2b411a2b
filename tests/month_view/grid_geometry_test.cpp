// The cell under a point of the month board, at the edges of cells and of the
// grid, on the window's board: 421 x 241 pixels, cells of 60 x 40, vertical
// lines at x = 0, 60 .. 420, horizontal lines at y = 0, 40 .. 240.
#include <gtest/gtest.h>

#include <optional>

#include "month_view/grid_geometry.h"

namespace {

constexpr GridGeometry kBoard{7, 6, 60, 40};

TEST(GridCellAt, Edges) {
  constexpr std::optional<int> kNone;
  const struct {
    const char* name;
    int x, y;
    std::optional<int> cell;
  } cases[] = {
      {"the top-left corner is cell 0's first pixel", 0, 0, 0},
      {"cell 0's last pixel", 59, 39, 0},
      {"the line between cells 0 and 1 is cell 1's", 60, 10, 1},
      {"the line between rows 0 and 1 is row 1's", 10, 40, 7},
      {"where four cells meet: the lower right one", 60, 40, 8},
      {"cell 40's last pixel", 359, 239, 40},
      {"the line between cells 40 and 41", 360, 239, 41},
      {"cell 41's last pixel", 419, 239, 41},
      {"the last vertical line is the next row's first cell", 420, 60, 14},
      {"the last vertical line on row 0", 420, 0, 7},
      {"right of the last line, as a board up to 6 pixels wider leaves", 424, 50, 14},
      {"the last vertical line on the last row: no cell", 420, 200, kNone},
      {"the last horizontal line: no cell", 10, 240, kNone},
      {"the board's last pixel: no cell", 420, 240, kNone},
      {"left of the board", -1, 10, kNone},
      {"above the board", 10, -1, kNone},
      {"below the board", 10, 300, kNone},
      {"more than a cell right of the grid", 480, 10, kNone},
  };
  for (const auto& c : cases) EXPECT_EQ(GridCellAt(kBoard, c.x, c.y), c.cell) << c.name;
}

TEST(GridCellAt, NoCellBeforeTheGridIsLaidOut) {
  EXPECT_EQ(GridCellAt(GridGeometry{}, 0, 0), std::nullopt);
  EXPECT_EQ(GridCellAt(GridGeometry{7, 6, 60, 0}, 10, 10), std::nullopt);
  EXPECT_EQ(GridCellAt(GridGeometry{0, 6, 60, 40}, 10, 10), std::nullopt);
}

// A cell's corner is where its left and top lines cross; every cell holds
// its corner and the last pixel before its right and bottom lines.
TEST(CellCornerOf, EveryCellHoldsItsCorner) {
  EXPECT_EQ(CellCornerOf(kBoard, 8).x, 60);
  EXPECT_EQ(CellCornerOf(kBoard, 8).y, 40);
  EXPECT_EQ(CellCornerOf(kBoard, 41).x, 360);
  EXPECT_EQ(CellCornerOf(kBoard, 41).y, 200);
  for (int cell = 0; cell < 42; ++cell) {
    const CellCorner corner = CellCornerOf(kBoard, cell);
    EXPECT_EQ(GridCellAt(kBoard, corner.x, corner.y), cell);
    EXPECT_EQ(GridCellAt(kBoard, corner.x + 59, corner.y + 39), cell);
  }
}

}  // namespace
