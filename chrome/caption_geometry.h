// The caption strip's geometry: where the caption buttons sit and which part
// of the strip moves the window. Window pixels from the window's top-left
// corner; the caption board covers the whole window, so they are the board's
// pixels too.
//
// The two buttons hang from the right edge, 20 x 21 pixels each and 10 below
// the top: close with its left edge 24 pixels left of the window's right
// edge, minimize beside it at 44. The frame draws their pictures there
// (chrome/caption_bar.h's DrawCaptionButton), the stand-ins for screen
// readers take the same rectangles (chrome/caption_buttons.h), and the
// pointer's areas (chrome/caption_areas.h) are the same rectangles seen from
// the screen. The drag area runs from the left edge to 64 pixels left of the
// right edge, 35 rows down; the 20 pixels between it and the minimize button
// belong to no area.
#pragma once

#include <QRect>

enum class CaptionButton { kClose, kMinimize };

inline constexpr int kCaptionButtonWidth = 20;
inline constexpr int kCaptionButtonHeight = 21;
inline constexpr int kCaptionButtonTop = 10;
// From a button's left edge to the window's right edge.
inline constexpr int kCloseButtonRightOffset = 24;
inline constexpr int kMinimizeButtonRightOffset = kCloseButtonRightOffset + kCaptionButtonWidth;

// From the drag area's right end to the window's right edge; its height.
inline constexpr int kDragAreaRightOffset = 64;
inline constexpr int kDragAreaHeight = 35;

// CaptionButtonRect: the button's rectangle on a window `windowWidth` wide.
constexpr QRect CaptionButtonRect(CaptionButton which, int windowWidth) {
  const int offset = which == CaptionButton::kClose ? kCloseButtonRightOffset : kMinimizeButtonRightOffset;
  return QRect(windowWidth - offset, kCaptionButtonTop, kCaptionButtonWidth, kCaptionButtonHeight);
}

// DragAreaRect: the drag area's rectangle on a window `windowWidth` wide.
constexpr QRect DragAreaRect(int windowWidth) {
  return QRect(0, 0, windowWidth - kDragAreaRightOffset, kDragAreaHeight);
}
