#include "app/program_entry.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "main_window/calendar_handlers.h"
#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
#include "main_window/script_preference.h"
#include "reminders/sent_reminders.h"
#include "secondary_windows/holiday_import_window.h"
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

// A start by the bus (--service) that nothing asks anything of ends after
// this long.
constexpr int kServiceIdleMs = 60 * 1000;

// ExitWithWindow: the program ends when its main window is destroyed.
void ExitWithWindow() {
  QObject::connect(MainWindow(), &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
}

// PlatformData: what a later start hands on of its launcher's start.
QVariantMap PlatformData(const WindowEnvironment& environment) {
  QVariantMap data;
  if (!environment.activationToken.empty())
    data.insert(QStringLiteral("activation-token"), QString::fromStdString(environment.activationToken));
  if (!environment.desktopStartupId.empty())
    data.insert(QStringLiteral("desktop-startup-id"), QString::fromStdString(environment.desktopStartupId));
  return data;
}

}  // namespace

QStringList ProgramActions() { return {kTodayAction, kTrayAction}; }

ProgramRequests::ProgramRequests(SingleInstance& instance, WindowEnvironment environment)
    : environment_(std::move(environment)) {
  QObject::connect(&instance, &SingleInstance::activationRequested, &context_, [this] { ShowWindow(); });
  QObject::connect(&instance, &SingleInstance::actionRequested, &context_, [this](const QString& action) {
    if (action == kTrayAction) return StartTrayOnce();
    ShowWindow();
    Tray::ShowWindowOnToday();
  });
  QObject::connect(&instance, &SingleInstance::openRequested, &context_, [this](const QStringList& files) {
    ShowWindow();
    HandHolidayFiles(files);
    ImportHolidayFiles();
  });
}

ProgramRequests::~ProgramRequests() = default;

void ProgramRequests::ShowWindow() {
  if (MainWindow()) return BringWindowForward(MainWindow());
  LoadMainWindow(environment_);
  ExitWithWindow();
}

void ProgramRequests::StartTrayOnce() {
  if (!tray_) tray_ = StartTray(QGuiApplication::desktopFileName(), environment_);
}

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
  e.activationToken = Variable("XDG_ACTIVATION_TOKEN");
  e.desktopStartupId = Variable("DESKTOP_STARTUP_ID");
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
  const QStringList arguments = QCoreApplication::arguments();
  const bool byTheBus = arguments.contains(QStringLiteral("--service"));
  const QString action = arguments.contains(QStringLiteral("--tray"))    ? QString::fromLatin1(kTrayAction)
                         : arguments.contains(QStringLiteral("--today")) ? QString::fromLatin1(kTodayAction)
                                                                         : QString();
  // A later start hands its request to the running program and ends.
  SingleInstance instance(QGuiApplication::desktopFileName(), ProgramActions());
  switch (instance.Claim(action, PlatformData(environment))) {
    case SingleInstance::Claimed::kHanded:
      return 0;
    case SingleInstance::Claimed::kNoBus:
      std::fputs("qorvel: there is no session bus; this window runs alone, and a second start opens a second window\n",
                 stderr);
      if (byTheBus) return 1;
      break;
    case SingleInstance::Claimed::kUnanswered:
      std::fputs("qorvel: the running Qorvel does not answer on the session bus; this window runs alone\n", stderr);
      if (byTheBus) return 1;
      break;
    case SingleInstance::Claimed::kFirst:
      break;
  }
  ProgramRequests requests(instance, environment);
  InstallSongFontSubstitutes();
  // Until the window is built and then until it is destroyed (退出, or its
  // close without the tray).
  QApplication::setQuitOnLastWindowClosed(false);
  if (byTheBus) {
    // Started by the bus for a call that waits on the name: it comes on
    // the event loop's first turns and builds what it asks for.
    QTimer::singleShot(kServiceIdleMs, qApp, [&requests] {
      if (!MainWindow() && !requests.RunningTray()) QCoreApplication::exit(0);
    });
  } else if (action == QLatin1String(kTrayAction)) {
    requests.StartTrayOnce();
  } else {
    LoadMainWindow(environment);
    return RunMainEventLoop();
  }
  return QApplication::exec();
}

std::unique_ptr<Tray> StartTray(const QString& desktopId, const WindowEnvironment& environment) {
  PutInForce(environment);
  const bool hadWindow = MainWindow() != nullptr;
  if (!hadWindow) {
    // The icon, its tooltip and menu and the reminders need the user's
    // holidays and anniversaries, not the window: those files are read
    // now, once, and the window's start below uses them.
    LoadUserTables();
    // The reminders sent at once, the tooltip and the menu are in the
    // reader's script before the window that would otherwise choose it.
    LoadScriptPreference();
  }
  const WindowEnvironment& e = environment;
  auto tray = std::make_unique<Tray>(desktopId, SentRemindersPath(e.stateHome.c_str(), e.home.c_str()),
                                     AutostartPath(e.configHome.c_str(), e.home.c_str(), desktopId.toStdString()));
  const bool shown = tray->Start();
  if (!shown)
    std::fputs("qorvel: the desktop has no system tray; the window is shown and the reminders still run\n", stderr);
  if (hadWindow) {
    // The tray asked of a running window: the window stays as it is, and
    // from now on closing it hides it where the tray shows.
    if (shown) SetHideOnClose(MainWindow(), true);
    return tray;
  }
  auto buildWindow = [shown] {
    WindowRef window = CreateMainWindow();
    // In the tray the window is built but not put on the screen, so that a
    // start at login does not flash it.
    if (shown) window->setAttribute(Qt::WA_DontShowOnScreen, true);
    OnMainWindowCreated();
    ExitWithWindow();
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
  }
  return tray;
}

bool DisplayAvailable(const WindowEnvironment& environment) {
  return !environment.qtPlatform.empty() || !environment.display.empty();
}
