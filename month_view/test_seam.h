// The window's one test seam: the drawing operations and the panel's refresh
// count their runs here, so that a test can see that start-up draws each
// thing once and that a click repaints two cells. Nothing in the program
// reads these counts; counting costs one increment.
#pragma once

struct TestSeamCounts {
  int layoutGrid = 0;
  int clearGridCells = 0;
  int drawMonthGrid = 0;
  int drawGridCell = 0;
  int cellsCopied = 0;  // day cells copied from their pictures
  int refreshInfoPanel = 0;
};

extern TestSeamCounts testSeamCounts;
