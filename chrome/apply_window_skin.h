// ApplyWindowSkin: dresses a window in the program's own frame.
//
// Given:    window  the window, built but not yet shown
//           board   its caption board 画板1 (a DrawingBoard)
//           icon    the program icon; an empty image for none
// Returns:  nothing. The window is shown, borderless, with the frame, icon,
//           caption text and caption buttons drawn on the board, the board
//           stretched over the whole client area beneath every control, and
//           the window's outline cut along the frame's pure-black pixels.
// Notes:    The first window ever passed in becomes appState.mainFrameWindow
//           (mainFrameKnown 5) and alone gets a minimize button, even when
//           the size test refuses it.
//           Size test: a window of width <= 160 or height <= 40 is destroyed
//           and the message box "窗口宽度>160,窗口高度>40。" is shown instead.
//           Sets captionWindow and captionBoard. The caption buttons get
//           their invisible stand-ins for screen readers and the hover's
//           reset when the pointer leaves (chrome/caption_buttons.h).
//           A window may carry a background picture as its property
//           "backgroundPicture" (a QImage); it is drawn inside the frame.
#pragma once

#include <QImage>

#include "runtime/app_state.h"

void ApplyWindowSkin(WindowRef window, ControlRef board, const QImage& icon);
