// The window program run by the Wayland tests: qorvel_at_test_clock (the
// whole of qorvel, its clock stopped at the window tests' moment) as a child
// of the test, on one display, in a private session of its own.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class WindowProgram {
 public:
  WindowProgram() = default;
  WindowProgram(const WindowProgram&) = delete;
  WindowProgram& operator=(const WindowProgram&) = delete;
  ~WindowProgram();  // ends the program if it still runs

  // StartOnX, StartOnWayland: the program with `arguments` on X display
  // `display` (QT_QPA_PLATFORM=xcb), or on the Wayland socket `socket` in
  // `runtimeFolder` (QT_QPA_PLATFORM=wayland). Its session: a new home and
  // XDG config, data, state and cache folders (default preferences, no
  // holiday or anniversary file), XDG_RUNTIME_DIR a new 0700 folder on X,
  // messages in the C locale (simplified script), no session bus (an
  // address where none listens). False
  // when the program could not be started.
  bool StartOnX(const QString& display, const QStringList& arguments = {});
  bool StartOnWayland(const QString& runtimeFolder, const QString& socket, const QStringList& arguments = {});

  // Finish: waits up to `msecs` for the program to end by itself; its exit
  // code, or -1 when it still ran (it is ended then) or crashed.
  int Finish(int msecs);
  // Stop: ends the program now (SIGTERM).
  void Stop();
  // ErrorOutput: what it wrote on standard error so far (kept in a file of
  // its session).
  QString ErrorOutput();

 private:
  bool Start(QProcessEnvironment environment, const QStringList& arguments);

  QTemporaryDir session_;
  QProcess program_;
};
