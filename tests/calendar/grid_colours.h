// The colours the month grid paints, as a user sees them on the screen:
// written here, not read from the program's palette, so that the drawing
// tests check the program against what it should show.
#pragma once

#include <QColor>

inline const QColor kWhite(255, 255, 255);   // a cell's ground
inline const QColor kFill(180, 180, 255);    // the selected cell
inline const QColor kSilver(192, 192, 192);  // the grid's lines
inline const QColor kBlack(0, 0, 0);         // weekday numbers, lunar days
inline const QColor kRed(255, 0, 0);         // Sundays, terms and festivals
inline const QColor kBlue(0, 0, 255);        // Saturdays
inline const QColor kNavy(0, 0, 128);        // stem-branch pairs
inline const QColor kOrange(255, 128, 0);    // auspicious day officers
inline const QColor kGreen(0, 140, 60);      // the 休 badge
inline const QColor kGrey(118, 118, 118);    // the 班 badge
inline const QColor kRose(200, 0, 120);      // the anniversary mark
