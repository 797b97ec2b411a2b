// The three areas of the caption strip, by the pointer's screen position.
//
// Given:    pointer  the pointer position in screen coordinates (mx, my)
//           outer    the window's screen position and outer size (L, T, Wd)
// Returns:  whether the pointer lies in the area.
// Notes:    Every comparison is strict: the pointer exactly on an area's
//           first column or row is outside it. The areas do not overlap;
//           the strip between 44 and 64 pixels (inclusive) left of the
//           window's right edge belongs to none of them.
#pragma once

#include <QPoint>
#include <QRect>

// Close button: L + Wd - 24 < mx < L + Wd - 4 and T + 10 < my < T + 31.
bool InCloseArea(QPoint pointer, const QRect& outer);

// Minimize button: L + Wd - 44 < mx < L + Wd - 24 and T + 10 < my < T + 31.
bool InMinimizeArea(QPoint pointer, const QRect& outer);

// Drag area: L < mx < L + Wd - 64 and T < my < T + 35.
bool InDragArea(QPoint pointer, const QRect& outer);
