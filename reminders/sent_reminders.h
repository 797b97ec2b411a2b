// The record of the reminders already sent, so that each is sent once
// whatever restarts happen, and the state file that keeps it:
// $XDG_STATE_HOME/qorvel/reminders-sent.tsv (usually
// ~/.local/state/qorvel/reminders-sent.tsv). No Qt.
//
// The file has one reminder a line, four columns separated by tabs: its
// kind (anniversary, holiday, workday, festival, term), the event's date
// YYYY-MM-DD, the lead in days, and the event's name. It is read as every
// tab-separated file of the program is (core/tsv_lines.h: comments after
// '#', blank lines, CR LF line ends) and written whole under its lock,
// through a temporary file renamed over it.
#pragma once

#include <compare>
#include <set>
#include <string>
#include <string_view>

#include "core/date_value.h"

enum class ReminderKind { Anniversary, HolidayPeriod, MakeUpDay, Festival, SolarTerm };

// ReminderKey: what makes a reminder the same reminder: its kind, the
// event's date (a day number, core/date_arithmetic.h's DayNumber), its
// lead and the event's name.
struct ReminderKey {
  ReminderKind kind = ReminderKind::Anniversary;
  int eventDay = 0;
  int lead = 0;
  std::string name;

  friend auto operator<=>(const ReminderKey&, const ReminderKey&) = default;
};

using SentReminders = std::set<ReminderKey>;

// ParseSentReminders: the record a state file's text holds. A line that is
// not of the form above (an unknown kind, a bad date or lead, an empty
// name or one with a control character, a wrong number of columns) is
// skipped; a text that is not a state
// file at all gives an empty record. Never fails.
SentReminders ParseSentReminders(std::string_view text);

// SentRemindersText: the record as the state file writes it, a comment line
// first; names have control characters (tabs, line ends) replaced by blanks.
std::string SentRemindersText(const SentReminders& sent);

// DropOldReminders: the record without the reminders whose event lies more
// than 366 days before `today`.
SentReminders DropOldReminders(const SentReminders& sent, DateValue today);

// SentRemindersPath: the state file's path, under the user's XDG state
// folder (core/xdg_folders.h); empty when the user has none.
//
// Given:    stateHome  the value of XDG_STATE_HOME (may be null)
//           home       the value of HOME (may be null)
std::string SentRemindersPath(const char* stateHome, const char* home);

// LoadSentReminders: the record in the file at `path`. A missing,
// unreadable or malformed file gives what could be read, maybe nothing; it
// is no error.
SentReminders LoadSentReminders(const std::string& path);

// SaveSentReminders: `sent` added to the record in the file at `path` as
// one change under the file's lock (core/file_change.h): the reminders the
// file holds are kept (the tray of another session of the same user may
// have sent them), those whose event lies more than 366 days before
// `today` are dropped, and the file is written whole (its folder made when
// missing).
// Returns:  the empty text, or the reason it could not be written (then
//           the file is as it was). `sent` becomes the record written, or,
//           when nothing was written, `sent` without the old reminders.
std::string SaveSentReminders(const std::string& path, SentReminders& sent, DateValue today);
