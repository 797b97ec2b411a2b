// FirstPaintWatch: ends the process once its first frame is on the screen,
// for the start-up benchmarks that time a whole process.
//
// Given:    the clock reading (steady clock, nanoseconds) at which the
//           process was started, 0 when the caller times the process itself
// Does:     once any widget has handled its first paint event (and the
//           frame with it, on the event loop's next turn), prints the
//           nanoseconds since that reading on stdout and ends the process at
//           once (_exit), so that tearing down is not counted.
// Install it on the application object before the first window is shown.
#pragma once

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>

inline long long SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(long long startNs, QObject* parent = nullptr) : QObject(parent), startNs_(startNs) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, qApp, [this] {
        std::printf("%lld\n", SteadyNowNs() - startNs_);
        std::fflush(stdout);
        _exit(0);
      });
    }
    return false;
  }

 private:
  long long startNs_;
  bool seen_ = false;
};
