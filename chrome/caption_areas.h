// The three areas of the caption strip, by the pointer's screen position.
//
// Given:    pointer  the pointer position in screen coordinates (mx, my)
//           outer    the window's screen position and outer size (L, T, Wd)
// Returns:  whether the pointer lies in the area.
// Notes:    An area is its rectangle of chrome/caption_geometry.h moved to
//           (L, T): left + L < mx < left + L + width and top + T < my <
//           top + T + height. Every comparison is strict: the pointer
//           exactly on an area's first column or row is outside it. The
//           areas do not overlap; the strip between the drag area and the
//           minimize button belongs to none of them.
#pragma once

#include <QPoint>
#include <QRect>

// Close button: CaptionButtonRect(CaptionButton::kClose, Wd), so
// L + Wd - 24 < mx < L + Wd - 4 and T + 10 < my < T + 31.
bool InCloseArea(QPoint pointer, const QRect& outer);

// Minimize button: CaptionButtonRect(CaptionButton::kMinimize, Wd), so
// L + Wd - 44 < mx < L + Wd - 24 and T + 10 < my < T + 31.
bool InMinimizeArea(QPoint pointer, const QRect& outer);

// Drag area: DragAreaRect(Wd), so L < mx < L + Wd - 64 and T < my < T + 35.
bool InDragArea(QPoint pointer, const QRect& outer);
