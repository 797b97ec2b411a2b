// Shared by the window program's Qt Test suites: a main that keeps the tests
// away from the user's own settings, display and clock, and pointer helpers.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>

#include "runtime/app_state.h"
#include "runtime/song_font.h"
#include "tests/window_test_clock.h"

// PointAt: puts the pointer on window-local point p (the handlers read the
// pointer's screen position) and lets the resulting move be handled.
inline void PointAt(QWidget* window, QPoint p) {
  QCursor::setPos(window->mapToGlobal(p));
  QCoreApplication::processEvents();
  QTest::mouseMove(window->windowHandle(), p);
  QCoreApplication::processEvents();
}

// PressAt, ReleaseAt: the left button at window-local point p, through the
// window (so that modality applies as it does for a user).
inline void PressAt(QWidget* window, QPoint p) {
  QCursor::setPos(window->mapToGlobal(p));
  QCoreApplication::processEvents();
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
  QCoreApplication::processEvents();
}
inline void ReleaseAt(QWidget* window, QPoint p) {
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
  QCoreApplication::processEvents();
}

// DeleteLaterNow: carries out pending deletions (a destroyed window).
inline void DeleteLaterNow() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// CloseAllWindows: deletes every top-level window and starts a fresh state.
inline void CloseAllWindows() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->deleteLater();
  DeleteLaterNow();
  InitAppState();
}

// QORVEL_GUI_TEST_MAIN: runs the test class on the offscreen platform with
// fresh runtime and settings folders, the window's clock stopped at the
// tests' fixed moment.
#define QORVEL_GUI_TEST_MAIN(TestClass)                                       \
  int main(int argc, char** argv) {                                           \
    QTemporaryDir runtimeDir, configDir;                                      \
    QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner |          \
                                                 QFileDevice::WriteOwner |     \
                                                 QFileDevice::ExeOwner);       \
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());              \
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());               \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))                       \
      qputenv("QT_QPA_PLATFORM", "offscreen");                                \
    StopWindowClockAt(TestClockMoment());                                     \
    InitAppState();                                                           \
    QApplication app(argc, argv);                                             \
    InstallSongFontSubstitutes();                                             \
    TestClass test;                                                           \
    return QTest::qExec(&test, argc, argv);                                   \
  }
