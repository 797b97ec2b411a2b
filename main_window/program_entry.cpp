#include "main_window/program_entry.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
#include "main_window/tray.h"
#include "reminders/sent_reminders.h"
#include "runtime/event_loop.h"
#include "runtime/shaped_window.h"
#include "runtime/single_instance.h"
#include "runtime/song_font.h"

WindowRef LoadMainWindow() {
  WindowRef window = CreateMainWindow();
  OnMainWindowCreated();
  return window;
}

int RunMainEventLoop() { return RunUntilWindowDestroyed(MainWindow()); }

int RunQorvel(int argc, char** argv) {
  InitAppState();
  std::atexit(ReleaseAppState);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qorvel"));
  QApplication::setOrganizationName(QStringLiteral("Qorvel"));
  QGuiApplication::setDesktopFileName(QStringLiteral(QORVEL_DESKTOP_ID));  // packaging/packaging.cmake
  // A second start brings the running window forward and ends.
  SingleInstance instance;
  if (!instance.Claim()) return 0;
  QObject::connect(&instance, &SingleInstance::activationRequested, [] { BringWindowForward(MainWindow()); });
  InstallSongFontSubstitutes();
  const bool inTray = QCoreApplication::arguments().contains(QStringLiteral("--tray"));
  WindowRef window = CreateMainWindow();
  // In the tray the window is built as always but not put on the screen,
  // so that a start at login does not flash it.
  if (inTray) window->setAttribute(Qt::WA_DontShowOnScreen, true);
  OnMainWindowCreated();
  std::unique_ptr<Tray> tray;
  if (inTray) {
    tray = std::make_unique<Tray>(QGuiApplication::desktopFileName(),
                                  SentRemindersPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
    const bool shown = tray->Start();
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    if (shown) {
      // The tray keeps the program: closing the window hides it.
      SetHideOnClose(window, true);
    } else {
      window->show();
      std::fputs("qorvel: the desktop has no system tray; the window is shown and the reminders still run\n",
                 stderr);
    }
  }
  return RunMainEventLoop();
}

bool DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}
