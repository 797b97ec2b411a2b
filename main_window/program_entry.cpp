#include "main_window/program_entry.h"

#include <QApplication>
#include <cstdlib>

#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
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
  LoadMainWindow();
  return RunMainEventLoop();
}

bool DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}
