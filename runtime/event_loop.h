// The event loop, modal windows, the pointer and the themed controls.
#pragma once

#include <QPoint>
#include <QWidget>

// ProcessPendingEvents: handles every window event that is waiting, then
// returns.
void ProcessPendingEvents();

// PointerPosition: the mouse pointer's position in screen coordinates.
QPoint PointerPosition();

// RunModalWindow: waits, handling events, until window has been destroyed.
// The window must have been made application-modal before it was shown;
// while it exists the program's other windows take no input. Returns at once
// when the window is already hidden or gone (a window refused at creation).
void RunModalWindow(QWidget* window);

// RunUntilWindowDestroyed: runs the program's event loop until window has
// been destroyed; returns the loop's exit code (0).
int RunUntilWindowDestroyed(QWidget* window);

// EnableThemedControls: standard controls are drawn in the desktop's style.
// Qt draws them so from the start; this makes sure the style is loaded and
// may be called any number of times.
void EnableThemedControls();
