// ReminderSettings: what the user asked to be reminded of. The window
// program keeps them in its preferences file (values remind, remindLead,
// remindFestivals, remindTerms); the rules only read this record.
#pragma once

// The leads the settings offer, and the one a stored value outside them
// gives.
inline constexpr int kReminderLeads[] = {0, 1, 3, 7};
inline constexpr int kDefaultReminderLead = 3;

struct ReminderSettings {
  bool enabled = true;                   // remind at all (anniversaries, holidays, make-up days)
  int leadDays = kDefaultReminderLead;   // an anniversary is also told this many days before: 0, 1, 3 or 7
  bool festivals = false;                // lunar festivals on their day
  bool terms = false;                    // solar terms on their day
};

// ReminderLeadOrDefault: `stored` when it is one of kReminderLeads, else the
// default.
constexpr int ReminderLeadOrDefault(int stored) {
  for (int lead : kReminderLeads) {
    if (stored == lead) return lead;
  }
  return kDefaultReminderLead;
}

// The hour of the day at which a day's reminders are due (local time).
inline constexpr int kReminderHour = 9;
