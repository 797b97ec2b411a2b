// The caption bar's behaviour: button hover feedback and tooltips, minimize,
// close and moving the window by its caption strip.
//
// Every operation reads the pointer's screen position afresh for each test
// and the window's screen position and outer size; the areas are those of
// caption_areas.h. captionWindow and captionBoard are set first.
#pragma once

#include "chrome/caption_geometry.h"
#include "runtime/app_state.h"

class DrawingBoard;

// DrawCaptionButton: draws the button's picture (its hot form, shown while
// the pointer is over it, when `hot`) in its rectangle on the caption board,
// from the artwork for the board's device pixel ratio.
void DrawCaptionButton(DrawingBoard* board, CaptionButton which, bool hot);

// UpdateCaptionHover: redraws the close button (highlighted while the
// pointer is over it, with the tooltip "关闭"; otherwise normal, with the
// empty tooltip) and, on the main frame window only, the minimize button
// (highlighted with the tooltip "最小化" while the pointer is over it).
// Remembers nothing between calls.
void UpdateCaptionHover(WindowRef window, ControlRef board);

// ClearCaptionHover: the pointer has left the caption board (off the window,
// or onto another control): both buttons normal and no tooltip, whatever the
// pointer's last position was (a pointer that leaves the window straight off
// the close button leaves no move inside to clear it).
void ClearCaptionHover(WindowRef window, ControlRef board);

// OnCaptionPress: a left-button press on the caption board. On the main frame
// window the minimize button is redrawn normal and a press on it minimizes
// the window; a press in the drag area starts moving the window with the
// pointer; a press on the close button destroys the window (the main window:
// the program ends with exit code 0; the About window: back to the main
// window). A press anywhere else does nothing.
void OnCaptionPress(WindowRef window, ControlRef board);
