// The program entry of the window program.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "runtime/app_state.h"
#include "runtime/window_environment.h"

class Tray;

// ReadWindowEnvironment: the process's environment as the window program
// uses it (runtime/window_environment.h): the one place the window program
// reads an environment variable.
WindowEnvironment ReadWindowEnvironment();

// LoadMainWindow: puts `environment` in force (PutWindowEnvironment, and
// OpenCC's folder for the script's forms), creates the main window and runs
// its "created" handler (OnMainWindowCreated), which shows it. Needs the
// application object. Without an argument the environment is read now, so
// a start after a variable was set sees it as a new program would.
WindowRef LoadMainWindow(const WindowEnvironment& environment = ReadWindowEnvironment());

// RunMainEventLoop: runs the event loop until the main window has been
// destroyed (its caption bar's close button); returns the exit code, 0.
int RunMainEventLoop();

// RunQorvel: the whole program, in this order: InitAppState; ReleaseAppState
// registered to run at process exit; the application object; the claim of
// the one instance (runtime/single_instance.h) for the environment's
// display: when a Qorvel already runs, its window is brought forward and
// this start returns 0 at once; "宋体" mapped to the installed Song faces;
// the main window loaded; the event loop until the main window is
// destroyed, a later start bringing the window forward (restored if
// minimized). With --tray, StartTray instead of the main window. Returns
// the exit code, 0.
int RunQorvel(int argc, char** argv, const WindowEnvironment& environment);

// StartTray: `qorvel --tray` after the fonts: `environment` put in force,
// the user's holiday and anniversary files read (once: the window's start
// uses them), the tray (tray/tray.h) started with today's icon, and the main
// window built hidden on the event loop's next turn, closing it then hiding
// it; where the desktop has no tray, the window is built and shown at once
// and a line on standard error says so. Needs the application object.
// Given: desktopId as Tray takes it, and the environment, from which the
// state file of the sent reminders and the autostart entry are found.
// Returns the tray.
std::unique_ptr<Tray> StartTray(const QString& desktopId, const WindowEnvironment& environment);

// DisplayAvailable: false when Qt would pick a windowing platform but no
// display is set (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM).
bool DisplayAvailable(const WindowEnvironment& environment);
