// HolidayUpdateFetch: a fetch of holidays update (FetchUpdate,
// holiday_import/holiday_update.h) on a thread of its own, so that a slow
// or silent server never holds up the window, the tray's menu or the
// reminders; the answer comes back on the thread that started it (the GUI
// thread), where the import is then planned: the plan asks the calendar's
// rules, whose caches belong to that thread.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

#include "holiday_import/holiday_update.h"

class HolidayUpdateFetch : public QObject {
 public:
  // Done: the update as fetched: its text, or its error.
  using Done = std::function<void(HolidayUpdatePlan fetched)>;

  explicit HolidayUpdateFetch(QObject* parent = nullptr);
  // A fetch under way is cancelled and waited for; its answer never comes.
  ~HolidayUpdateFetch() override;

  // Start: fetches update.address (UpdateAddress made it) under `limits`;
  // `done` is called later, on this object's thread. False, and nothing
  // started, while another fetch is under way.
  bool Start(HolidayUpdatePlan update, FetchLimits limits, Done done);

  // Cancel: the fetch under way stops; its answer comes with the error
  // "ADDRESS: cancelled".
  void Cancel() { cancel_ = true; }

  bool Running() const { return running_; }

 private:
  std::thread thread_;
  std::atomic<bool> cancel_{false};
  bool running_ = false;
};
