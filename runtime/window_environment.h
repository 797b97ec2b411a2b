// WindowEnvironment: what the window program knows of its surroundings,
// read once by its entry (app/program_entry.h: ReadWindowEnvironment) and
// put in force before a window is built. The window's folders read no
// environment variable of their own: the handlers take what they need from
// this record, the tray and the one instance are handed their part.
// No Qt, as cli/cli_environment.h is for qorvel-cal.
#pragma once

#include <string>

struct WindowEnvironment {
  // HOME and the XDG base folders' variables; an unset variable is empty,
  // which the XDG rules read as unset too (core/xdg_folders.h).
  std::string home;
  std::string dataHome, dataDirs;  // the holiday and anniversary files
  std::string configHome;          // the autostart entry
  std::string stateHome;           // the record of the reminders sent
  // LC_ALL, LC_MESSAGES and LANG, empty when unset: the script of the
  // window's texts when the reader chose none (script/script_choice.h).
  std::string lcAll, lcMessages, lang;
  // WAYLAND_DISPLAY, else DISPLAY: empty when neither is set (then the
  // window needs QT_QPA_PLATFORM to start).
  std::string display;
  // XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID, set by the launcher that
  // started this program: a later start hands them to the running program
  // with its request (runtime/single_instance.h).
  std::string activationToken, desktopStartupId;
  // QT_QPA_PLATFORM: a platform named there (offscreen) may need no display.
  std::string qtPlatform;
  // Where OpenCC's configuration files are read; empty for OpenCC's own
  // data folder (no variable sets it; tests point it elsewhere).
  std::string openccFolder;
};

// WindowEnvironmentInForce: the record put in force last; an empty one
// until then.
const WindowEnvironment& WindowEnvironmentInForce();

// PutWindowEnvironment: makes `environment` the record in force.
void PutWindowEnvironment(WindowEnvironment environment);
