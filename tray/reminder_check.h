// ReminderCheck: the window program's side of the reminders: at each check
// it plans (reminders/reminder_plan.h) with the lists in force, the stored
// settings and what was sent, and sends what is due as one notification;
// once a server accepted it (or the tray showed it), it records the
// reminders and writes the state file.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "core/date_value.h"
#include "tray/desktop_notifier.h"
#include "reminders/reminder_settings.h"
#include "reminders/sent_reminders.h"

// StoredReminderSettings: the settings from the preferences file (values
// remind, remindLead, remindFestivals, remindTerms): reminders on unless
// remind is 0, the lead 0, 1, 3 or 7 (else 3), festivals and terms only
// when 1.
ReminderSettings StoredReminderSettings();

class ReminderCheck : public QObject {
  Q_OBJECT

 public:
  // Fallback: shows a notification some other way (the tray's own
  // message); returns false when it cannot.
  using Fallback = std::function<bool(const QString& title, const QString& body)>;

  // statePath: the state file (sent_reminders.h), read now.
  ReminderCheck(DesktopNotifier* notifier, std::string statePath, Fallback fallback, QObject* parent = nullptr);

  // Check: sends what is due at `now`. Does nothing while an earlier
  // notification awaits its answer, so a slow server never gets the same
  // reminder twice; one that was refused is planned again next time.
  void Check(DateValue now);

  const SentReminders& Sent() const { return sent_; }

 signals:
  // A notification was answered: `recorded` when a server accepted it (or
  // the tray showed it) and its reminders are now recorded as sent.
  void answered(bool recorded);

 private:
  DesktopNotifier* notifier_;
  std::string statePath_;
  Fallback fallback_;
  SentReminders sent_;
  bool waiting_ = false;
};
