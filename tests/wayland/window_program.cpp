#include "tests/wayland/window_program.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

WindowProgram::~WindowProgram() { Stop(); }

bool WindowProgram::StartOnX(const QString& display, const QStringList& arguments) {
  if (!session_.isValid()) return false;
  const QString runtime = session_.filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment e;
  e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  e.insert(QStringLiteral("DISPLAY"), display);
  e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  return Start(e, arguments);
}

bool WindowProgram::StartOnWayland(const QString& runtimeFolder, const QString& socket, const QStringList& arguments) {
  if (!session_.isValid()) return false;
  QProcessEnvironment e;
  e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  e.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
  e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
  return Start(e, arguments);
}

bool WindowProgram::Start(QProcessEnvironment e, const QStringList& arguments) {
  // Of the test's own environment only what finds programs and libraries,
  // and the sanitizers' options in a sanitizer build.
  const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
  for (const QString& name : outside.keys())
    if (name == QLatin1String("PATH") || name.startsWith(QLatin1String("LD_")) ||
        name.endsWith(QLatin1String("SAN_OPTIONS")))
      e.insert(name, outside.value(name));
  for (const char* folder : {"home", "config", "machine-config", "data", "machine-data", "state", "cache"})
    QDir().mkpath(session_.filePath(QLatin1String(folder)));
  e.insert(QStringLiteral("HOME"), session_.filePath(QStringLiteral("home")));
  e.insert(QStringLiteral("XDG_CONFIG_HOME"), session_.filePath(QStringLiteral("config")));
  e.insert(QStringLiteral("XDG_CONFIG_DIRS"), session_.filePath(QStringLiteral("machine-config")));
  e.insert(QStringLiteral("XDG_DATA_HOME"), session_.filePath(QStringLiteral("data")));
  e.insert(QStringLiteral("XDG_DATA_DIRS"), session_.filePath(QStringLiteral("machine-data")));
  e.insert(QStringLiteral("XDG_STATE_HOME"), session_.filePath(QStringLiteral("state")));
  e.insert(QStringLiteral("XDG_CACHE_HOME"), session_.filePath(QStringLiteral("cache")));
  e.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("C"));
  // No session bus: an address where none listens, so that D-Bus does not
  // try to start one for the X display either.
  e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
           QStringLiteral("unix:path=") + session_.filePath(QStringLiteral("no-bus")));
  program_.setProcessEnvironment(e);
  program_.setWorkingDirectory(session_.path());
  program_.setStandardOutputFile(QProcess::nullDevice());
  program_.setStandardErrorFile(session_.filePath(QStringLiteral("stderr")));
  program_.start(QStringLiteral(QORVEL_AT_TEST_CLOCK), arguments);
  return program_.waitForStarted(5000);
}

int WindowProgram::Finish(int msecs) {
  if (!program_.waitForFinished(msecs)) {
    Stop();
    return -1;
  }
  return program_.exitStatus() == QProcess::NormalExit ? program_.exitCode() : -1;
}

void WindowProgram::Stop() {
  if (program_.state() == QProcess::NotRunning) return;
  program_.terminate();
  if (!program_.waitForFinished(3000)) {
    program_.kill();
    program_.waitForFinished(3000);
  }
}

QString WindowProgram::ErrorOutput() {
  QFile errors(session_.filePath(QStringLiteral("stderr")));
  return errors.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(errors.readAll()) : QString();
}
