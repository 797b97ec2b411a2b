// The month grid's cells as arithmetic on the pixels of its board. No Qt.
//
// Cells are numbered 0..columns * rows - 1 row by row; cell c lies in column
// c mod columns and row c div columns. The grid lines of a column lie at
// x = column * cellWidth and (column + 1) * cellWidth, those of a row at
// y = row * cellHeight and (row + 1) * cellHeight.
#pragma once

#include <optional>

struct GridGeometry {
  int columns = 7, rows = 6;        // Sunday first
  int cellWidth = 0, cellHeight = 0;  // in pixels; 0 until the grid is laid out
};

// GridCellAt: the cell that a point of the board's drawing area falls in.
//
// Given:    grid   the columns, rows and cell size
//           x, y   the point, in pixels from the drawing area's top-left corner
// Returns:  the cell, or nothing where the point lies in no cell
// Notes:    column = x div cellWidth, row = y div cellHeight, so a line
//           between two cells belongs to the cell right of it or below it.
//           The last vertical line (x = columns * cellWidth, the board's last
//           pixel column), and the pixels right of it that the division of
//           the board's width leaves over, count as one column more: the
//           first cell of the next row, which on the last row is no cell.
//           The last horizontal line and below it, points left of or above
//           the board, points further right and a grid with no cell size give
//           no cell.
std::optional<int> GridCellAt(const GridGeometry& grid, int x, int y);

// CellCorner: the top-left grid corner (X0, Y0) of a cell, where its left
// and top lines cross; the cell's texts are placed from it.
struct CellCorner {
  int x = 0, y = 0;
};
CellCorner CellCornerOf(const GridGeometry& grid, int cell);
