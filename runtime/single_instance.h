// SingleInstance: one running window program per user and display.
//
// The first program to start listens on a local socket in the user's
// runtime folder ($XDG_RUNTIME_DIR); a later start connects to it, asks it
// to bring its window forward and ends. A socket that nobody answers on (a
// crashed program's) is replaced under a short-lived lock beside it (Qt's
// QLockFile), so that two starts after a crash do not both replace it; a
// lock left by a crashed program is seen as stale and taken over. Neither
// ever stops a start.
//
// Socket and lock are named after the display (WAYLAND_DISPLAY, else
// DISPLAY, as the entry read them: runtime/window_environment.h; "none"
// without either), with every character other than a letter, digit, '.',
// '_' or '-' replaced by '_', so that the environment cannot lead the path
// out of the folder.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // display: the display the program runs on, named as above.
  explicit SingleInstance(const QString& display, QObject* parent = nullptr);

  // Claim: true when this program is now the one that runs (it listens for
  // later starts); false when another program already runs and has been
  // asked to come forward. When the socket cannot be made at all, true: the
  // program runs, alone or not.
  bool Claim();

  // SocketPath, LockPath: where the socket and the lock of a display live.
  static QString SocketPath(const QString& display);
  static QString LockPath(const QString& display);

 signals:
  // A later start asked for the window to come forward.
  void activationRequested();

 private:
  bool AskRunningProgram();
  void Answer();

  QString socketPath_, lockPath_;
  QLocalServer server_;
};
