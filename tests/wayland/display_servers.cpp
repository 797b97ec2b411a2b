#include "tests/wayland/display_servers.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int kStartMsecs = 10000;

// Stop: ends a child server: SIGTERM, then SIGKILL if it lingers.
void Stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

// Output: runs a program to its end; its standard output, or nothing when
// it failed.
QByteArray Output(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& folder = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    process.kill();
    process.waitForFinished(1000);
    return {};
  }
  return process.readAllStandardOutput();
}

// The environment of a tool run on a display: the test's own, without any
// display of the tester's desktop.
QProcessEnvironment ToolEnvironment() {
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.remove(QStringLiteral("DISPLAY"));
  e.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return e;
}

}  // namespace

QStringList DisplayToolsMissing() {
  const char* const tools[][2] = {{"weston", "weston"},  {"weston-screenshooter", "weston"},
                                  {"Xvfb", "xvfb"},      {"xwdtopnm", "netpbm"},
                                  {"xdotool", "xdotool"}};
  QStringList missing;
  for (const auto& [tool, package] : tools)
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      missing << QStringLiteral("%1 (%2)").arg(QLatin1String(tool), QLatin1String(package));
  return missing;
}

// --- Xvfb -------------------------------------------------------------------

XvfbServer::~XvfbServer() { Stop(server_); }

bool XvfbServer::Start(QSize size) {
  if (!folder_.isValid()) return false;
  server_.setProcessEnvironment(ToolEnvironment());
  // -displayfd: Xvfb picks a free display and writes its number when ready.
  server_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), QStringLiteral("-fbdir"),
                 folder_.path(), QStringLiteral("-br"), QStringLiteral("-nocursor"), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp")});
  QElapsedTimer waited;
  waited.start();
  QByteArray number;
  while (!number.contains('\n') && waited.elapsed() < kStartMsecs && server_.state() != QProcess::NotRunning) {
    server_.waitForReadyRead(200);
    number += server_.readAllStandardOutput();
  }
  if (!number.contains('\n')) return false;
  display_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
  return true;
}

QImage XvfbServer::Screen() const {
  const QByteArray ppm = Output(QStringLiteral("xwdtopnm"), {folder_.filePath(QStringLiteral("Xvfb_screen0"))},
                                ToolEnvironment());
  return QImage::fromData(ppm, "PPM");
}

// --- weston -----------------------------------------------------------------

WestonServer::~WestonServer() { Stop(server_); }

QString WestonServer::RuntimeFolder() const { return folder_.filePath(QStringLiteral("runtime")); }

bool WestonServer::Start(QSize size, const QString& xDisplay) {
  if (!folder_.isValid()) return false;
  QDir().mkpath(RuntimeFolder());
  QDir().mkpath(folder_.filePath(QStringLiteral("shots")));
  QFile::setPermissions(RuntimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QFile ini(folder_.filePath(QStringLiteral("weston.ini")));
  if (!ini.open(QIODevice::WriteOnly)) return false;
  // No on-screen keyboard either (weston-keyboard, an empty input method),
  // which would rise over the screen when a text box takes the focus.
  ini.write(QStringLiteral("[input-method]\npath=\n"
                           "[shell]\npanel-position=none\nlocking=false\nbackground-color=0xff%1\n"
                           "animation=none\nstartup-animation=none\nclose-animation=none\nfocus-animation=none\n")
                .arg(kWestonBackground.rgb() & 0xffffff, 6, 16, QLatin1Char('0'))
                .toLatin1());
  ini.close();

  socket_ = QStringLiteral("qorvel-test-%1").arg(QCoreApplication::applicationPid());
  QProcessEnvironment e = ToolEnvironment();
  e.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
  if (!xDisplay.isEmpty()) e.insert(QStringLiteral("DISPLAY"), xDisplay);
  server_.setProcessEnvironment(e);
  server_.setProcessChannelMode(QProcess::MergedChannels);
  server_.setStandardOutputFile(folder_.filePath(QStringLiteral("weston.log")));
  server_.start(QStringLiteral("weston"),
                {xDisplay.isEmpty() ? QStringLiteral("--backend=headless-backend.so")
                                    : QStringLiteral("--backend=x11-backend.so"),
                 QStringLiteral("--use-pixman"), QStringLiteral("--debug"), QStringLiteral("--idle-time=0"),
                 QStringLiteral("--socket=") + socket_, QStringLiteral("--config=") + ini.fileName(),
                 QStringLiteral("--width=%1").arg(size.width()), QStringLiteral("--height=%1").arg(size.height())});
  QElapsedTimer waited;
  waited.start();
  const QString socketPath = RuntimeFolder() + QLatin1Char('/') + socket_;
  while (!QFile::exists(socketPath)) {
    if (waited.elapsed() > kStartMsecs || server_.state() == QProcess::NotRunning) return false;
    QThread::msleep(50);
  }
  return true;
}

QImage WestonServer::Screen() const {
  // weston-screenshooter writes wayland-screenshot-TIME.png into its
  // working folder, a new name each second: the folder is emptied after.
  QDir shots(folder_.filePath(QStringLiteral("shots")));
  QProcessEnvironment e = ToolEnvironment();
  e.insert(QStringLiteral("XDG_RUNTIME_DIR"), RuntimeFolder());
  e.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
  Output(QStringLiteral("weston-screenshooter"), {}, e, shots.path());
  QImage screen;
  for (const QString& name : shots.entryList({QStringLiteral("wayland-screenshot-*.png")}, QDir::Files)) {
    screen.load(shots.filePath(name));
    shots.remove(name);
  }
  return screen;
}

bool MovePointer(const QString& display, const QStringList& arguments) {
  QProcess xdotool;
  QProcessEnvironment e = ToolEnvironment();
  e.insert(QStringLiteral("DISPLAY"), display);
  xdotool.setProcessEnvironment(e);
  xdotool.start(QStringLiteral("xdotool"), arguments);
  return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}
