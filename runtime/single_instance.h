// SingleInstance: one running window program per session, through the
// session bus, as GApplication and KDBusService do it.
//
// The first program to start owns the well-known bus name that is the
// application id (org.example.qorvel.Qorvel, packaging/packaging.cmake) and
// serves org.freedesktop.Application at the object path made from it
// (/org/example/qorvel/Qorvel). A later start finds the name owned, calls
// Activate, or ActivateAction with the action it was started for, on the
// program that owns it, and ends. The bus frees the name when its owner
// ends, crashed or not, so nothing a crash leaves behind stops a start.
//
// The interface, as the desktop's launchers and `gapplication` call it:
//   Activate(a{sv} platform_data)
//   ActivateAction(s name, av parameter, a{sv} platform_data): one of the
//       actions this program was given; none takes a parameter
//   Open(as uris, a{sv} platform_data): file: URIs of regular files that
//       exist and can be read
// platform_data may carry "activation-token" and "desktop-startup-id", both
// strings; the token is put in XDG_ACTIVATION_TOKEN, where xdg-activation's
// platforms look for it when the window is next activated. Other keys are
// passed over, as the interface allows.
//
// A malformed call (an unknown action, a parameter, a URI that is no local
// file or names none, no URI at all, a known platform_data key of the wrong
// type) is answered with org.freedesktop.DBus.Error.InvalidArgs and changes
// nothing; arguments of the wrong types match no method, and the bus
// connection answers org.freedesktop.DBus.Error.UnknownMethod. A good call
// is answered at once and carried out on the event loop's next turn, so
// that the caller never waits on a window (a box a request opens runs an
// event loop of its own).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // What Claim found.
  enum class Claimed {
    kFirst,       // this program owns the name and serves the interface
    kHanded,      // another program owns it and has accepted the request
    kNoBus,       // there is no session bus: this program runs alone
    kUnanswered,  // the owner answered with an error, or not in time: this
                  // program runs alone
  };

  // applicationId: the bus name, e.g. org.example.qorvel.Qorvel.
  // actions: the names ActivateAction accepts.
  SingleInstance(QString applicationId, QStringList actions, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Claim: owns the name, or hands the request to the program that owns it.
  //
  // Given:    action        empty for Activate, else the action's name for
  //                         ActivateAction
  //           platformData  what this start was given by its launcher
  //                         (activation-token, desktop-startup-id), sent
  //                         with the request
  // Returns:  one of the above; kUnanswered after kAnswerWaitMs.
  Claimed Claim(const QString& action = {}, const QVariantMap& platformData = {});

  // How long a start waits for the owner's answer.
  static constexpr int kAnswerWaitMs = 5000;

  // BusName, ObjectPath: the name and the object path of an application id
  // (the path: "/" and the id with '.' turned into '/' and '-' into '_').
  static QString BusName(const QString& applicationId);
  static QString ObjectPath(const QString& applicationId);

 signals:
  // Activate: the window to come forward.
  void activationRequested();
  // ActivateAction: one of the actions given.
  void actionRequested(const QString& action);
  // Open: local files, each an absolute path of a regular file.
  void openRequested(const QStringList& files);

 private:
  QString applicationId_;
  QStringList actions_;
  std::unique_ptr<QObject> service_;  // the object the bus calls
  bool owner_ = false;                // the name is this program's
};
