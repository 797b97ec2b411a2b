#include "main_window/program_entry.h"

#include <QApplication>
#include <cstdlib>

#include "main_window/main_window.h"
#include "main_window/on_main_window_created.h"
#include "runtime/event_loop.h"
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
