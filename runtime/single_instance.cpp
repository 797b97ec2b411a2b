#include "runtime/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

namespace {

constexpr int kAnswerWaitMs = 2000;         // a running program answers at once
constexpr int kLockWaitMs = 3000;           // another start finishing its claim
constexpr int kStaleLockMs = 10000;         // no claim holds the lock this long
const QByteArray kRequest = "activate\n";
const QByteArray kAnswer = "ok\n";

// FileSafe: the display's name as a part of a file name.
QString FileSafe(QString display) {
  if (display.isEmpty()) display = QStringLiteral("none");
  for (QChar& ch : display)
    if (!(ch.isLetterOrNumber() && ch.unicode() < 128) && ch != u'.' && ch != u'_' && ch != u'-') ch = u'_';
  return display;
}

QString RuntimeFolder() {
  // Qt checks that the folder is the user's own and closed to others, and
  // makes a private one under the temporary folder when XDG_RUNTIME_DIR is
  // unset or unusable.
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

}  // namespace

SingleInstance::SingleInstance(const QString& display, QObject* parent)
    : QObject(parent), socketPath_(SocketPath(display)), lockPath_(LockPath(display)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::Answer);
}

QString SingleInstance::SocketPath(const QString& display) {
  return QDir(RuntimeFolder()).filePath(QStringLiteral("qorvel-") + FileSafe(display) + QStringLiteral(".socket"));
}

QString SingleInstance::LockPath(const QString& display) {
  return QDir(RuntimeFolder()).filePath(QStringLiteral("qorvel-") + FileSafe(display) + QStringLiteral(".lock"));
}

bool SingleInstance::Claim() {
  if (AskRunningProgram()) return false;
  // No program answers. Without a socket here the way is free: listen.
  if (!QFile::exists(socketPath_) && server_.listen(socketPath_)) return true;
  // A socket nobody answers on: left by a program that has gone, or made by
  // another start this very moment. Under the lock, ask once more, then put
  // a new socket in its place. The lock is taken only here: QLockFile
  // writes its file through to the disk, which can take milliseconds where
  // the runtime folder is not in memory. A lock whose program has died is
  // removed by QLockFile; one held longer than a claim takes is not waited
  // for.
  QLockFile lock(lockPath_);
  lock.setStaleLockTime(kStaleLockMs);
  lock.tryLock(kLockWaitMs);
  if (AskRunningProgram()) return false;
  QLocalServer::removeServer(socketPath_);
  server_.listen(socketPath_);
  return true;
}

bool SingleInstance::AskRunningProgram() {
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kAnswerWaitMs)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(kAnswerWaitMs)) return false;
  // The running program has the request; its answer only confirms it.
  while (socket.bytesAvailable() < kAnswer.size() && socket.waitForReadyRead(kAnswerWaitMs)) {
  }
  return true;
}

void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kRequest.size()) socket->disconnectFromServer();  // not ours
        return;
      }
      const QByteArray line = socket->readLine(64);
      if (line == kRequest) {
        emit activationRequested();
        socket->write(kAnswer);
        socket->flush();
      }
      socket->disconnectFromServer();
    });
  }
}
