#include "tray/reminder_check.h"

#include <QList>
#include <QStringList>
#include <QtDebug>

#include "anniversaries/anniversaries_in_force.h"
#include "holidays/holidays_in_force.h"
#include "reminders/reminder_plan.h"
#include "runtime/settings_store.h"
#include "runtime/window_script.h"

ReminderSettings StoredReminderSettings() {
  const QList<int> v = ReadStoredInts({QStringLiteral("remind"), QStringLiteral("remindLead"),
                                       QStringLiteral("remindFestivals"), QStringLiteral("remindTerms")},
                                      -1);
  return {v[0] != 0, ReminderLeadOrDefault(v[1]), v[2] == 1, v[3] == 1};
}

ReminderCheck::ReminderCheck(DesktopNotifier* notifier, std::string statePath, Fallback fallback, QObject* parent)
    : QObject(parent),
      notifier_(notifier),
      statePath_(std::move(statePath)),
      fallback_(std::move(fallback)),
      sent_(LoadSentReminders(statePath_)) {}

void ReminderCheck::Check(DateValue now) {
  if (waiting_) return;
  const ReminderPlan plan =
      PlanReminders(now, AnniversariesInForce(), HolidaysInForce(), StoredReminderSettings(), sent_);
  if (plan.due.empty()) return;
  const Notification n = GroupReminders(plan.due);
  // The window's script, but the anniversaries' names as the user typed them.
  const QString title = InWindowScriptKeepingNames(QString::fromStdString(n.title));
  const QString body = InWindowScriptKeepingNames(QString::fromStdString(n.body));
  waiting_ = true;
  notifier_->Send(title, body, [this, covered = plan.covered, title, body, now](bool accepted) {
    waiting_ = false;
    if (!accepted && !(fallback_ && fallback_(title, body))) {
      emit answered(false);  // planned again at the next check
      return;
    }
    sent_.insert(covered.begin(), covered.end());
    // The record in memory stands even when the file cannot be written, so
    // this run never repeats a reminder; written, it holds what another
    // session recorded too.
    const std::string error = SaveSentReminders(statePath_, sent_, now);
    if (!error.empty()) qWarning("qorvel: %s", error.c_str());
    emit answered(true);
  });
}
