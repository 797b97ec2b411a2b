// DesktopNotifier: sends a notification to the desktop's notification
// server (org.freedesktop.Notifications on the session bus) without ever
// waiting for it: the answer comes back later through a callback. A session
// bus that went away (the desktop's bus restarted) is connected to again at
// the next notification.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class DesktopNotifier : public QObject {
  Q_OBJECT

 public:
  // desktopId names the program's desktop entry and icon in the request;
  // answerMilliseconds is how long a server may take to answer.
  explicit DesktopNotifier(QString desktopId, QObject* parent = nullptr);
  DesktopNotifier(QString desktopId, int answerMilliseconds, QObject* parent = nullptr);

  // Send: asks the server to show title and body. `done` is called once,
  // later, with true when a server accepted the notification (returned
  // its id), false when there is no session bus or no server, it answered
  // with an error, it left the bus before answering, or it did not answer
  // within the answer time (kAnswerMilliseconds unless given).
  void Send(const QString& title, const QString& body, std::function<void(bool accepted)> done);

  static constexpr int kAnswerMilliseconds = 5000;

 private:
  QString desktopId_;
  int answerMilliseconds_ = kAnswerMilliseconds;
};
