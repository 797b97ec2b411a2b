#include "reminders/sent_reminders.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/file_change.h"
#include "core/file_writing.h"
#include "core/iso_date.h"
#include "core/tsv_columns.h"
#include "core/tsv_lines.h"
#include "core/xdg_folders.h"

namespace {

constexpr std::array<std::string_view, 5> kKindWords = {"anniversary", "holiday", "workday", "festival", "term"};

bool ParseLine(std::string_view line, ReminderKey* key) {
  const std::vector<std::string_view> c = TsvColumns(line);
  if (c.size() != 4 || c[3].empty() || c[2].size() != 1 || c[2][0] < '0' || c[2][0] > '9') return false;
  std::size_t kind = 0;
  while (kind < kKindWords.size() && kKindWords[kind] != c[0]) ++kind;
  if (kind == kKindWords.size()) return false;
  const std::optional<IsoDay> day = ReadIsoDate(c[1]);
  if (!day || day->year < kFirstYear || !DayExists(*day)) return false;
  key->kind = static_cast<ReminderKind>(kind);
  key->eventDay = DayNumberOfDate(day->year, day->month, day->day);
  key->lead = c[2][0] - '0';
  // A name is one line of printable text; a control character marks a line
  // that this program did not write.
  for (unsigned char ch : c[3]) {
    if (ch < 0x20 || ch == 0x7f) return false;
  }
  key->name = std::string(c[3]);
  return true;
}

std::string OneLine(std::string name) {
  for (char& c : name) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return name;
}

}  // namespace

SentReminders ParseSentReminders(std::string_view text) {
  SentReminders sent;
  for (const TsvLine& line : TsvDataLines(text)) {
    ReminderKey key;
    if (ParseLine(line.content, &key)) sent.insert(std::move(key));
  }
  return sent;
}

std::string SentRemindersText(const SentReminders& sent) {
  std::string text = "# Qorvel: reminders already sent (kind, event date, lead days, name)\n";
  for (const ReminderKey& k : sent) {
    text += std::string(kKindWords[static_cast<std::size_t>(k.kind)]) + "\t" +
            IsoDateText(static_cast<DateValue>(k.eventDay)) + "\t" + std::to_string(k.lead) + "\t" +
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
  return XdgFilePath(XdgStateHome(stateHome, home), "qorvel/reminders-sent.tsv");
}

SentReminders LoadSentReminders(const std::string& path) {
  if (path.empty()) return {};
  return ParseSentReminders(ReadWholeFile(path).text);
}

std::string SaveSentReminders(const std::string& path, SentReminders& sent, DateValue today) {
  sent = DropOldReminders(sent, today);
  if (path.empty()) return "no folder for the reminder record (neither XDG_STATE_HOME nor HOME is set)";
  SentReminders merged;
  const std::string failure = ChangeFile(path, [&](std::string_view text) -> FileEdit {
    merged = ParseSentReminders(text);
    merged.insert(sent.begin(), sent.end());
    merged = DropOldReminders(merged, today);
    return {{}, SentRemindersText(merged)};
  });
  if (failure.empty()) sent = std::move(merged);
  return failure;
}
