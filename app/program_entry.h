// The program entry of the window program.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "runtime/app_state.h"
#include "runtime/window_environment.h"

class SingleInstance;
class Tray;

// The desktop entry's actions (packaging/qorvel.desktop.in), which the
// desktop or a later start (--today, --tray) asks of the running program.
inline constexpr char kTodayAction[] = "today";
inline constexpr char kTrayAction[] = "tray";

// ProgramActions: their names, as SingleInstance takes them.
QStringList ProgramActions();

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

// ProgramRequests: what the running program does when the desktop or a
// later start asks (SingleInstance's requests, runtime/single_instance.h):
// Activate brings the main window forward (restored if minimized), built
// first when there is none (a start by the bus); the action "today" shows
// it on today; "tray" starts the tray unless it runs (StartTray); Open
// imports the files as holiday arrangements, as 导入节假日安排… does, over the
// window brought forward (its box says what was added, or why nothing
// was). A window it builds ends the program when it is destroyed. Needs
// the application object; it answers for as long as it lives.
class ProgramRequests {
 public:
  ProgramRequests(SingleInstance& instance, WindowEnvironment environment);
  ~ProgramRequests();

  void ShowWindow();
  void StartTrayOnce();
  // RunningTray: the tray once started, else null.
  Tray* RunningTray() const { return tray_.get(); }

 private:
  QObject context_;  // ends the answers with this object
  WindowEnvironment environment_;
  std::unique_ptr<Tray> tray_;
};

// RunQorvel: the whole program, in this order: InitAppState; ReleaseAppState
// registered to run at process exit; the application object; the claim of
// the one instance on the session bus (runtime/single_instance.h): when a
// Qorvel already runs, this start's request is handed to it (Activate, or
// ActivateAction "tray" for --tray and "today" for --today) and this start
// returns 0 at once; without a session bus the window runs alone and one
// line on standard error says so. Then "宋体" mapped to the installed Song
// faces, and the main window loaded (StartTray instead with --tray; with
// --service, the start the bus makes for a call waiting on the name,
// nothing until that call asks, and the program ends when nothing asks
// within a minute). The event loop runs until the main window is
// destroyed, the program answering the desktop and later starts
// meanwhile (ProgramRequests). Returns the exit code: 0, or 1 for a start
// by the bus that finds no bus to serve.
int RunQorvel(int argc, char** argv, const WindowEnvironment& environment);

// StartTray: `qorvel --tray` after the fonts, or the tray action asked of a
// running window: `environment` put in force; without a window, the user's
// holiday and anniversary files read (once: the window's start uses them);
// the tray (tray/tray.h) started with today's icon; where the desktop has
// no tray a line on standard error says so. Without a window, the main
// window is then built hidden on the event loop's next turn, closing it
// then hiding it and destroying it ending the program; where the desktop
// has no tray it is built and shown at once. A window that runs already
// stays as it is, and closing it hides it from now on where the tray
// shows. Needs the application object.
// Given: desktopId as Tray takes it, and the environment, from which the
// state file of the sent reminders and the autostart entry are found.
// Returns the tray.
std::unique_ptr<Tray> StartTray(const QString& desktopId, const WindowEnvironment& environment);

// DisplayAvailable: false when Qt would pick a windowing platform but no
// display is set (no DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM).
bool DisplayAvailable(const WindowEnvironment& environment);
