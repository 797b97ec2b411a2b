#include "main_window/holiday_update_fetch.h"

#include <QMetaObject>
#include <utility>

HolidayUpdateFetch::HolidayUpdateFetch(QObject* parent) : QObject(parent) {}

HolidayUpdateFetch::~HolidayUpdateFetch() {
  cancel_ = true;
  // The thread's answer, posted to this object before QObject's own
  // destructor runs, is removed with the object's other posted events.
  if (thread_.joinable()) thread_.join();
}

bool HolidayUpdateFetch::Start(HolidayUpdatePlan update, FetchLimits limits, Done done) {
  if (running_) return false;
  if (thread_.joinable()) thread_.join();  // the last one, finished
  cancel_ = false;
  running_ = true;
  thread_ = std::thread([this, update = std::move(update), limits, done = std::move(done)]() mutable {
    FetchUpdate(update, limits, &cancel_);
    QMetaObject::invokeMethod(
        this,
        [this, update = std::move(update), done = std::move(done)]() mutable {
          running_ = false;
          done(std::move(update));
        },
        Qt::QueuedConnection);
  });
  return true;
}
