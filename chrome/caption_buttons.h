// The caption buttons as controls: the minimize and close buttons are
// pictures on the caption board, so for screen readers and the pointer's
// leaving the window they get a stand-in each and a hook on the board.
#pragma once

#include "runtime/app_state.h"

class DrawingBoard;

// AddCaptionButtons: over each button drawn on the board an invisible
// button of the same place and size, named "关闭" (and "最小化" on the main
// frame window) for screen readers, whose press closes (minimizes) the
// window as a click on the picture does. The stand-ins let every pointer
// event through to the board, and take no focus. The board also learns to
// clear the buttons' hover when the pointer leaves it (ClearCaptionHover).
//
// Given:    window  a skinned window; board its caption board
//           minimize  whether the window has a minimize button
void AddCaptionButtons(WindowRef window, DrawingBoard* board, bool minimize);
