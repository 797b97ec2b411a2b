// DesktopNotifier: sends a notification to the desktop's notification
// server (org.freedesktop.Notifications on the session bus) without ever
// waiting for it: the answer comes back later through a callback.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  // desktopId names the program's desktop entry and icon in the request.
  explicit DesktopNotifier(QString desktopId, QObject* parent = nullptr);

  // Send: asks the server to show title and body. `done` is called once,
  // later, with true when a server accepted the notification (returned
  // its id), false when there is no session bus or no server, it answered
  // with an error, or it did not answer within kAnswerMilliseconds.
  void Send(const QString& title, const QString& body, std::function<void(bool accepted)> done);

  static constexpr int kAnswerMilliseconds = 5000;

 private:
  QString desktopId_;
};
