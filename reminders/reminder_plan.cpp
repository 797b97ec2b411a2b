#include "reminders/reminder_plan.h"

#include <algorithm>

#include "almanac/day_description.h"
#include "almanac/upcoming_events.h"
#include "anniversaries/anniversary_date.h"
#include "anniversaries/anniversary_occurrences.h"
#include "core/date_arithmetic.h"
#include "core/day_names.h"
#include "holidays/holiday_periods.h"

namespace {

struct Candidate {
  ReminderKind kind;
  DateValue eventDay;
  std::string name;
  std::vector<int> leads;  // shortest first
  std::string title;
  std::string text;        // without the days-until part where one is added
};

const HolidayEntry* EntryOf(const HolidayTable& table, DateValue day) {
  return table.Find(YearOf(day), MonthOf(day), DayOf(day));
}

std::string AnniversaryText(const Anniversary& a, const AnniversaryOccurrence& o, int daysUntil) {
  std::string text = o.title + " · " + MonthDayText(o.day);
  if (a.date.calendar == AnniversaryCalendar::Lunar) {
    // A full-width bracket carries its own space: no blank after it.
    return text + "（农历" +
           AnniversaryDateText({AnniversaryCalendar::Lunar, o.fallsOn.month, o.fallsOn.day, o.fallsOn.leap}) + "）· " +
           DaysUntilText(daysUntil);
  }
  return text + " · " + DaysUntilText(daysUntil);
}

// DayWord: 今天 or 明天, the only days a day-before reminder can name.
std::string DayWord(int daysUntil) { return daysUntil == 0 ? "今天" : "明天"; }

}  // namespace

ReminderPlan PlanReminders(DateValue now, const std::vector<Anniversary>& anniversaries, const HolidayTable& holidays,
                           const ReminderSettings& settings, const SentReminders& sent) {
  ReminderPlan plan;
  if (!settings.enabled) return plan;
  const DateValue today = MakeDate(YearOf(now), MonthOf(now), DayOf(now), 0, 0, 0);
  const int todayNumber = DayNumber(today);
  const bool pastTheHour = HourOf(now) >= kReminderHour;
  const int lead = ReminderLeadOrDefault(settings.leadDays);

  // The events of today .. today + the longest lead, each with its leads.
  std::vector<Candidate> candidates;
  const int lastOffset = std::max(lead, 1);
  const DateValue lastDay = std::min<DateValue>(today + lastOffset, kLastDate);
  for (int year = YearOf(today); year <= YearOf(lastDay); ++year) {
    for (const AnniversaryOccurrence& o : AnniversariesInYear(anniversaries, year)) {
      const int until = DayNumber(o.day) - todayNumber;
      if (until < 0 || until > lead) continue;
      std::vector<int> leads = {0};
      if (lead > 0) leads.push_back(lead);
      candidates.push_back({ReminderKind::Anniversary, o.day, o.title, leads, "纪念日提醒",
                            AnniversaryText(anniversaries[o.index], o, until)});
    }
  }
  for (int until = 0; until <= 1 && DateOnOrAfter(lastDay, today + until); ++until) {
    const DateValue day = today + until;
    if (StartsHolidayPeriod(holidays, day)) {
      const std::string& name = EntryOf(holidays, day)->name;
      candidates.push_back({ReminderKind::HolidayPeriod, day, name, {1}, "放假提醒",
                            DayWord(until) + "起放假：" +
                                HolidayPeriodText(name, day, HolidayPeriodEnd(holidays, day))});
    }
    const HolidayEntry* e = EntryOf(holidays, day);
    if (e != nullptr && e->status == HolidayStatus::Work) {
      candidates.push_back({ReminderKind::MakeUpDay, day, e->name, {1}, "调休提醒",
                            DayWord(until) + "（" + WeekdayName(day) + "）调休上班"});
    }
  }
  if (settings.festivals || settings.terms) {
    const DayDescription d = DescribeCalendarDay(today);
    if (settings.festivals && !d.lunarFestival.empty()) {
      candidates.push_back({ReminderKind::Festival, today, std::string(d.lunarFestival), {0}, "节日提醒",
                            "今天是" + std::string(d.lunarFestival)});
    }
    if (settings.terms && d.solarTerm != 0) {
      candidates.push_back({ReminderKind::SolarTerm, today, std::string(d.solarTermName), {0}, "节气提醒",
                            "今天" + std::string(d.solarTermName)});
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
