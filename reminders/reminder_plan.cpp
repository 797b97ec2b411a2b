#include "reminders/reminder_plan.h"

#include <algorithm>

#include "almanac/upcoming_events.h"
#include "core/date_arithmetic.h"

namespace {

struct Candidate {
  ReminderKind kind;
  DateValue eventDay;
  std::string name;
  std::vector<int> leads;  // shortest first
  std::string title;
  std::string text;
};

}  // namespace

ReminderPlan PlanReminders(DateValue now, const std::vector<Anniversary>& anniversaries, const HolidayCalendar& holidays,
                           const ReminderSettings& settings, const SentReminders& sent) {
  ReminderPlan plan;
  if (!settings.enabled) return plan;
  const DateValue today = MakeDate(YearOf(now), MonthOf(now), DayOf(now), 0, 0, 0);
  const int todayNumber = DayNumber(today);
  const bool pastTheHour = HourOf(now) >= kReminderHour;
  const int lead = ReminderLeadOrDefault(settings.leadDays);

  // The coming events of today .. today + the longest lead, each with its
  // leads, said as the 近期 menu and qorvel-cal upcoming say them.
  std::vector<Candidate> candidates;
  for (const UpcomingEvent& e : ComingEvents(today, std::max(lead, 1), anniversaries, holidays)) {
    const auto add = [&](ReminderKind kind, std::vector<int> leads, const char* title) {
      candidates.push_back({kind, e.day, e.name, std::move(leads), title, UpcomingEventLine(e)});
    };
    switch (e.kind) {
      case UpcomingKind::Anniversary:
        if (e.daysUntil <= lead) {
          add(ReminderKind::Anniversary, lead > 0 ? std::vector{0, lead} : std::vector{0}, "纪念日提醒");
        }
        break;
      case UpcomingKind::HolidayPeriod:
        if (e.daysUntil <= 1) add(ReminderKind::HolidayPeriod, {1}, "放假提醒");
        break;
      case UpcomingKind::MakeUpDay:
        if (e.daysUntil <= 1) add(ReminderKind::MakeUpDay, {1}, "调休提醒");
        break;
      case UpcomingKind::LunarFestival:
        if (settings.festivals && e.daysUntil == 0) add(ReminderKind::Festival, {0}, "节日提醒");
        break;
      case UpcomingKind::SolarTerm:
        if (settings.terms && e.daysUntil == 0) add(ReminderKind::SolarTerm, {0}, "节气提醒");
        break;
      case UpcomingKind::GregorianFestival:
      case UpcomingKind::FolkDay:
        break;  // not reminded of
    }
  }

  // A lead is due from 09:00 of the day it belongs to, or at once when that
  // day is past; the event is today or ahead by construction.
  for (const Candidate& c : candidates) {
    const int eventNumber = DayNumber(c.eventDay);
    bool sendOne = false;
    for (int l : c.leads) {
      const int remindNumber = eventNumber - l;
      const bool due = todayNumber > remindNumber || (todayNumber == remindNumber && pastTheHour);
      ReminderKey key{c.kind, eventNumber, l, c.name};
      if (!due || sent.count(key) > 0) continue;
      plan.covered.push_back(key);
      // Only the shortest due lead is told; a longer one left over from a
      // missed day is counted with it.
      if (!sendOne) {
        sendOne = true;
        plan.due.push_back({std::move(key), c.eventDay, eventNumber - todayNumber, c.title, c.text});
      }
    }
  }
  std::stable_sort(plan.due.begin(), plan.due.end(),
                   [](const Reminder& a, const Reminder& b) { return a.key.eventDay < b.key.eventDay; });
  return plan;
}

Notification GroupReminders(const std::vector<Reminder>& due) {
  if (due.empty()) return {};
  if (due.size() == 1) return {due[0].title, due[0].text};
  Notification n{"万年历提醒（" + std::to_string(due.size()) + "条）", ""};
  for (const Reminder& r : due) n.body += (n.body.empty() ? "" : "\n") + r.text;
  return n;
}
