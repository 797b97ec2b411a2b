#include <QList>
#include <QRect>

#include "runtime/app_state.h"
#include "core/weeks.h"
#include "month_view/cell_pictures.h"
#include "month_view/grid_controls.h"
#include "month_view/grid_geometry.h"
#include "month_view/test_seam.h"
#include "month_view/month_view.h"
#include "runtime/colour.h"
#include "runtime/drawing_board.h"

// LayoutGrid: 421 x 241 pixels give cells of 60 x 40, vertical lines at
// x = 0, 60 .. 420 and horizontal lines at y = 0, 40 .. 240; the weekday
// labels stand over their columns (PlaceWeekdayLabels).
void LayoutGrid() {
  ++testSeamCounts.layoutGrid;
  DrawingBoard* board = gridControls.dateBoard;
  if (!board || appState.gridColumns <= 0 || appState.gridRows <= 0) return;
  appState.cellWidth = board->DrawingWidth() / appState.gridColumns;
  appState.cellHeight = board->DrawingHeight() / appState.gridRows;

  board->SetLineColour(QtColour(kSilverRgb));  // nothing changes it later
  const int right = appState.gridColumns * appState.cellWidth;
  const int bottom = appState.gridRows * appState.cellHeight;
  for (int k = 0; k <= appState.gridColumns; ++k)
    board->DrawLine(k * appState.cellWidth, 0, k * appState.cellWidth, bottom);
  for (int k = 0; k <= appState.gridRows; ++k)
    board->DrawLine(0, k * appState.cellHeight, right, k * appState.cellHeight);

  PlaceWeekdayLabels();
}

void PlaceWeekdayLabels() {
  const DrawingBoard* board = gridControls.dateBoard;
  if (!board) return;
  for (int k = 0; k < 7; ++k) {
    QWidget* label = gridControls.weekdayLabels[k];
    if (label) label->move(board->x() + WeekColumn(k + 1, MondayFirst()) * appState.cellWidth, label->y());
  }
}

int GridFirstColumn(int year, int month) { return FirstColumnOfMonth(year, month, MondayFirst()); }

GridGeometry ShownGridGeometry() {
  return {appState.gridColumns, appState.gridRows, appState.cellWidth, appState.cellHeight};
}

// ClearGridCells: a cell's interior starts one pixel right of and below its
// corner and is (cellWidth - 1) x (cellHeight - 1); all 42 cells, also those
// no day of the month occupies.
void ClearGridCells() {
  ++testSeamCounts.clearGridCells;
  DrawingBoard* board = gridControls.dateBoard;
  const GridGeometry grid = ShownGridGeometry();
  if (!board || grid.columns <= 0) return;
  QList<QRect> interiors;
  interiors.reserve(grid.columns * grid.rows);
  for (int cell = 0; cell < grid.columns * grid.rows; ++cell) {
    const CellCorner corner = CellCornerOf(grid, cell);
    interiors.append(QRect(corner.x + 1, corner.y + 1, grid.cellWidth - 1, grid.cellHeight - 1));
  }
  board->EraseRects(interiors);
  NoteCellsErased(*board, grid.columns * grid.rows);
}
