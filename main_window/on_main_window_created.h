// OnMainWindowCreated: the start-up sequence, run by the main window's
// "created" event, once, right after CreateMainWindow.
//
// Steps: 1 the description text into 编辑框1; 2 the display preferences;
// 3 startupGuard 1, dayFromGridClick 0; 4 themed controls; 5 the window
// skin (the main window becomes the main frame window and is shown);
// 6 the tables; 7 the grid layout; 8-9 the entry fields from the current date
// and time; 10-13 the month grid; 14 the information panel; 15 startupGuard
// back to 0. While startupGuard is 1 the entry-field handlers do nothing.
#pragma once

#include <QString>

void OnMainWindowCreated();

// DescriptionText: the text start-up writes into 编辑框1 (two paragraphs,
// CR LF line breaks). The second names the ranges of years of the dates, of
// the lunar year table and of the almanac (core/date_value.h,
// core/lunar_year_table.h), each year written with four digits.
QString DescriptionText();
