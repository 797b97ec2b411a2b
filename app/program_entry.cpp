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
#include "reminders/sent_reminders.h"
#include "runtime/event_loop.h"
#include "runtime/shaped_window.h"
#include "runtime/single_instance.h"
#include "runtime/song_font.h"
#include "script/script_forms.h"
#include "tray/autostart_entry.h"
#include "tray/tray.h"

namespace {

// Variable: the variable's value, empty when unset.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// PutInForce: the record in force for the handlers, and OpenCC's folder
// for the forms a typed lunar date is read in.
void PutInForce(const WindowEnvironment& environment) {
  PutWindowEnvironment(environment);
  UseOpenCCFolder(environment.openccFolder);
}

}  // namespace

WindowEnvironment ReadWindowEnvironment() {
  WindowEnvironment e;
  e.home = Variable("HOME");
  e.dataHome = Variable("XDG_DATA_HOME");
  e.dataDirs = Variable("XDG_DATA_DIRS");
  e.configHome = Variable("XDG_CONFIG_HOME");
  e.stateHome = Variable("XDG_STATE_HOME");
  e.lcAll = Variable("LC_ALL");
  e.lcMessages = Variable("LC_MESSAGES");
  e.lang = Variable("LANG");
  e.display = Variable("WAYLAND_DISPLAY");
  if (e.display.empty()) e.display = Variable("DISPLAY");
  e.qtPlatform = Variable("QT_QPA_PLATFORM");
  return e;
}

WindowRef LoadMainWindow(const WindowEnvironment& environment) {
  PutInForce(environment);
  WindowRef window = CreateMainWindow();
  OnMainWindowCreated();
  return window;
}

int RunMainEventLoop() { return RunUntilWindowDestroyed(MainWindow()); }

int RunQorvel(int argc, char** argv, const WindowEnvironment& environment) {
  InitAppState();
  std::atexit(ReleaseAppState);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("qorvel"));
  QApplication::setOrganizationName(QStringLiteral("Qorvel"));
  QGuiApplication::setDesktopFileName(QStringLiteral(QORVEL_DESKTOP_ID));  // packaging/packaging.cmake
  // A second start brings the running window forward and ends.
  SingleInstance instance(QString::fromStdString(environment.display));
  if (!instance.Claim()) return 0;
  QObject::connect(&instance, &SingleInstance::activationRequested, [] { BringWindowForward(MainWindow()); });
  InstallSongFontSubstitutes();
  if (!QCoreApplication::arguments().contains(QStringLiteral("--tray"))) {
    LoadMainWindow(environment);
    return RunMainEventLoop();
  }
  const std::unique_ptr<Tray> tray = StartTray(QGuiApplication::desktopFileName(), environment);
  // Until the window is built (the next turn), and then until it is
  // destroyed (退出).
  QApplication::setQuitOnLastWindowClosed(false);
  return QApplication::exec();
}

std::unique_ptr<Tray> StartTray(const QString& desktopId, const WindowEnvironment& environment) {
  PutInForce(environment);
  // The icon, its tooltip and menu and the reminders need the user's
  // holidays and anniversaries, not the window: those files are read now,
  // once, and the window's start below uses them.
  LoadUserTables();
  // The reminders sent at once, the tooltip and the menu are in the
  // reader's script before the window that would otherwise choose it.
  LoadScriptPreference();
  const WindowEnvironment& e = environment;
  auto tray = std::make_unique<Tray>(desktopId, SentRemindersPath(e.stateHome.c_str(), e.home.c_str()),
                                     AutostartPath(e.configHome.c_str(), e.home.c_str(), desktopId.toStdString()));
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

bool DisplayAvailable(const WindowEnvironment& environment) {
  return !environment.qtPlatform.empty() || !environment.display.empty();
}
