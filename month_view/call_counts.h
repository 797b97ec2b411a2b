// How often the drawing operations have run, so that a test can see that the
// start-up sequence draws each thing once. Counting costs one increment.
#pragma once

struct CalendarCallCounts {
  int layoutGrid = 0;
  int clearGridCells = 0;
  int drawMonthGrid = 0;
  int drawGridCell = 0;
  int refreshInfoPanel = 0;
};

extern CalendarCallCounts calendarCallCounts;
