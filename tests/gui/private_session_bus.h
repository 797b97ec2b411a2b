// PrivateSessionBus: a session bus of the test's own (dbus-daemon, Debian's
// dbus), never the user's: its address is put in DBUS_SESSION_BUS_ADDRESS
// for the test and the programs it starts, and the daemon is ended when the
// object goes. Made before the application object, which connects to the
// session bus the first time it is asked for it.
#pragma once

#include <QByteArray>
#include <csignal>
#include <cstdio>

#include <sys/types.h>

class PrivateSessionBus {
 public:
  PrivateSessionBus() {
    // dbus-daemon prints its address and its process id, one a line.
    FILE* daemon = ::popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
    if (!daemon) return;
    char address[512] = {};
    if (std::fgets(address, sizeof address, daemon) != nullptr && std::fscanf(daemon, "%ld", &pid_) == 1) {
      address_ = QByteArray(address).trimmed();
      qputenv("DBUS_SESSION_BUS_ADDRESS", address_);
    }
    ::pclose(daemon);
  }
  ~PrivateSessionBus() {
    if (pid_ > 0) ::kill(static_cast<pid_t>(pid_), SIGTERM);
  }
  PrivateSessionBus(const PrivateSessionBus&) = delete;
  PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

  bool Started() const { return !address_.isEmpty(); }
  const QByteArray& Address() const { return address_; }

 private:
  long pid_ = 0;
  QByteArray address_;
};
