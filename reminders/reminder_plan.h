// PlanReminders: which reminders are due at a moment, and their texts. A
// pure function: today and the time, the lists and the settings, and what
// was sent come in; nothing is read from the clock or the disk, nor from the
// lists a program put in force (anniversaries_in_force.h,
// holidays_in_force.h).
#pragma once

#include <string>
#include <vector>

#include "anniversaries/anniversary.h"
#include "core/date_value.h"
#include "holidays/holiday_calendar.h"
#include "reminders/reminder_settings.h"
#include "reminders/sent_reminders.h"

struct Reminder {
  ReminderKey key;
  DateValue eventDay = 0;  // the event's (first) day at 00:00
  int daysUntil = 0;       // from today, 0 or more
  std::string title;       // the notification's title when it is sent alone: 纪念日提醒, 放假提醒 ..
  std::string text;        // as the 近期 menu says it: 妈妈 70 岁生日（农历八月廿一）· 还有3天
};

struct ReminderPlan {
  std::vector<Reminder> due;          // to send now, soonest event first
  std::vector<ReminderKey> covered;   // to record once `due` is sent: due's keys, and
                                      // the longer leads of an event that a shorter one replaces
};

// PlanReminders: the reminders due at `now`.
//
// Given:    now          the local date and time
//           anniversaries the user's list (its file's order)
//           holidays     the holiday table (the compiled one and the user's files)
//           settings     what to remind of
//           sent         the reminders already sent
// Returns:  the due reminders and the keys to record once they are sent.
// Notes:    The events are the coming events of the lists given
//           (almanac/upcoming_events.h), each said as UpcomingEventLine
//           says it. A reminder of an event on day E with lead N belongs to
//           day E - N and is due from 09:00 that day (kReminderHour), or at
//           once when that day is past: a reminder missed while the program
//           was not running is sent at the next start while its event is
//           still ahead or today, and never after. Anniversaries are told on
//           their day and `leadDays` before; a holiday period and a make-up
//           working day the day before; lunar festivals and terms (when
//           asked) on their day, also a festival that names the holiday
//           period starting that day. When several leads of one event are
//           due at once, only the shortest is sent, the longer ones counted
//           as sent with it. The texts count the days from today, so a late
//           reminder still says how far off its event is.
ReminderPlan PlanReminders(DateValue now, const std::vector<Anniversary>& anniversaries, const HolidayCalendar& holidays,
                           const ReminderSettings& settings, const SentReminders& sent);

// Notification: what one desktop notification says.
struct Notification {
  std::string title;
  std::string body;
};

// GroupReminders: one notification for the reminders due at once: a single
// reminder with its own title, several under 万年历提醒（N条）, a line each.
Notification GroupReminders(const std::vector<Reminder>& due);
