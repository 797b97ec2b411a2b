#include "month_view/grid_geometry.h"

std::optional<int> GridCellAt(const GridGeometry& grid, int x, int y) {
  if (grid.columns <= 0 || grid.rows <= 0 || grid.cellWidth <= 0 || grid.cellHeight <= 0) return std::nullopt;
  if (x < 0 || y < 0) return std::nullopt;
  const int column = x / grid.cellWidth;  // grid.columns on the last vertical line
  const int row = y / grid.cellHeight;
  if (column > grid.columns || row >= grid.rows) return std::nullopt;
  const int cell = row * grid.columns + column;  // the last line wraps to the next row
  if (cell >= grid.columns * grid.rows) return std::nullopt;
  return cell;
}

CellCorner CellCornerOf(const GridGeometry& grid, int cell) {
  if (grid.columns <= 0) return {};
  return {(cell % grid.columns) * grid.cellWidth, (cell / grid.columns) * grid.cellHeight};
}
