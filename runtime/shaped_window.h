// Borderless, shaped top-level windows: outline from a picture, minimize,
// destroy, and moving a window with the pointer.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

// SetWindowShape: cuts the window's outline from picture: every pixel of the
// colour `transparent` becomes a hole that the window does not cover and
// that clicks pass through; every other pixel stays. Pixels of the window
// outside the picture stay too. Picture coordinates are window coordinates.
void SetWindowShape(QWidget* window, const QImage& picture, QRgb transparent);

// RemoveWindowBorder: the window loses the desktop's caption bar and border
// (its other window flags stay). A visible window is shown again.
void RemoveWindowBorder(QWidget* window);

// MinimizeWindow: the window goes to the minimized state; it keeps its
// controls and contents.
void MinimizeWindow(QWidget* window);

// BringWindowForward: the window restored if it was minimized, shown, raised
// above the other windows and made active (where the window system lets a
// program activate its own window).
void BringWindowForward(QWidget* window);

// DestroyWindow: hides the window now and deletes it (with its controls)
// when the event loop next runs; its `destroyed` signal ends any loop that
// waits for it (RunModalWindow, RunUntilWindowDestroyed).
void DestroyWindow(QWidget* window);

// SetHideOnClose: while on, closing the window (DestroyWindow, the window
// manager's close) only hides it; the tray keeps its window so.
void SetHideOnClose(QWidget* window, bool on);

// StartWindowMove: moves the window with the pointer while the left button,
// already pressed, stays down, as a press on a native caption bar does. The
// window system moves the window where it can; where it cannot (no window
// manager, the offscreen platform), the window follows the pointer's moves
// by hand until the button is released. pointer is the pointer's screen
// position at the press.
void StartWindowMove(QWidget* window, QPoint pointer);
