#include "reminders/sent_reminders.h"

#include <array>
#include <cstdio>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/date_arithmetic.h"
#include "core/date_text.h"
#include "core/file_writing.h"
#include "core/xdg_user_folder.h"

namespace {

constexpr std::array<std::string_view, 5> kKindWords = {"anniversary", "holiday", "workday", "festival", "term"};

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> columns;
  std::size_t start = 0;
  for (;;) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return columns;
    start = tab + 1;
  }
}

// ParseDay: the day number of YYYY-MM-DD (a real day, 0100..9999), or false.
bool ParseDay(const std::string& text, int* day) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const int y = std::stoi(text.substr(0, 4)), m = std::stoi(text.substr(5, 2)), d = std::stoi(text.substr(8, 2));
  if (y < kFirstYear || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  *day = DayNumber(MakeDate(y, m, d, 0, 0, 0));
  return true;
}

bool ParseLine(std::string line, ReminderKey* key) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> c = SplitTabs(line);
  if (c.size() != 4 || c[3].empty() || c[2].size() != 1 || c[2][0] < '0' || c[2][0] > '9') return false;
  std::size_t kind = 0;
  while (kind < kKindWords.size() && kKindWords[kind] != c[0]) ++kind;
  if (kind == kKindWords.size() || !ParseDay(c[1], &key->eventDay)) return false;
  key->kind = static_cast<ReminderKind>(kind);
  key->lead = c[2][0] - '0';
  // A name is one line of printable text; a control character marks a line
  // that this program did not write.
  for (unsigned char ch : c[3]) {
    if (ch < 0x20 || ch == 0x7f) return false;
  }
  key->name = c[3];
  return true;
}

std::string OneLine(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return name;
}

}  // namespace

SentReminders ParseSentReminders(const std::string& text) {
  SentReminders sent;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    ReminderKey key;
    if (!line.empty() && line[0] != '#' && ParseLine(line, &key)) sent.insert(std::move(key));
  }
  return sent;
}

std::string SentRemindersText(const SentReminders& sent) {
  std::string text = "# Qorvel: reminders already sent (kind, event date, lead days, name)\n";
  for (const ReminderKey& k : sent) {
    text += std::string(kKindWords[static_cast<std::size_t>(k.kind)]) + "\t" +
            DateTimeText(static_cast<DateValue>(k.eventDay)).substr(0, 10) + "\t" + std::to_string(k.lead) + "\t" +
            OneLine(k.name) + "\n";
  }
  return text;
}

SentReminders DropOldReminders(const SentReminders& sent, DateValue today) {
  const int oldest = DayNumber(today) - 366;
  SentReminders kept;
  for (const ReminderKey& k : sent) {
    if (k.eventDay >= oldest) kept.insert(k);
  }
  return kept;
}

std::string SentRemindersPath(const char* stateHome, const char* home) {
  const std::string folder = XdgUserFolder(stateHome, home, ".local/state");
  return folder.empty() ? folder : folder + "/qorvel/reminders-sent.tsv";
}

SentReminders LoadSentReminders(const std::string& path) {
  if (path.empty()) return {};
  return ParseSentReminders(ReadWholeFile(path).text);
}

std::string SaveSentReminders(const std::string& path, const SentReminders& sent) {
  if (path.empty()) return "no folder for the reminder record (neither XDG_STATE_HOME nor HOME is set)";
  return ReplaceFile(path, SentRemindersText(sent));
}
