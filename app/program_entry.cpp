#include "app/program_entry.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
#include "main_window/script_preference.h"
#include "tray/tray.h"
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
  if (!QCoreApplication::arguments().contains(QStringLiteral("--tray"))) {
    LoadMainWindow();
    return RunMainEventLoop();
  }
  const std::unique_ptr<Tray> tray = StartTray(QGuiApplication::desktopFileName(),
                                               SentRemindersPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")));
  // Until the window is built (the next turn), and then until it is
  // destroyed (退出).
  QApplication::setQuitOnLastWindowClosed(false);
  return QApplication::exec();
}

std::unique_ptr<Tray> StartTray(const QString& desktopId, const std::string& statePath) {
  // The icon, its tooltip and menu and the reminders need the user's
  // holidays and anniversaries, not the window: those files are read now,
  // once, and the window's start below uses them.
  LoadUserTables();
  // The reminders sent at once, the tooltip and the menu are in the
  // reader's script before the window that would otherwise choose it.
  LoadScriptPreference();
  auto tray = std::make_unique<Tray>(desktopId, statePath);
  const bool shown = tray->Start();
  auto buildWindow = [shown] {
    WindowRef window = CreateMainWindow();
    // In the tray the window is built but not put on the screen, so that a
    // start at login does not flash it.
    if (shown) window->setAttribute(Qt::WA_DontShowOnScreen, true);
    OnMainWindowCreated();
    QObject::connect(window, &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
    if (!shown) return;
    window->hide();
    window->setAttribute(Qt::WA_DontShowOnScreen, false);
    // The tray keeps the program: closing the window hides it.
    SetHideOnClose(window, true);
  };
  if (shown) {
    // The icon first; the hidden window on the event loop's next turn.
    QTimer::singleShot(0, qApp, buildWindow);
  } else {
    buildWindow();
    std::fputs("qorvel: the desktop has no system tray; the window is shown and the reminders still run\n", stderr);
  }
  return tray;
}

bool DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}
