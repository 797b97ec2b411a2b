// Fuzz target: the state file of the sent reminders, as the tray reads it
// at start.
//
// Input:  the file's bytes.
// Checks: every entry read has a lead 0..9, a non-empty one-line name and a
//         day of 0100-01-01..9999-12-31; the record written back reads back
//         the same, and dropping old entries only removes entries.
#include <cstdint>
#include <string>

#include "core/date_arithmetic.h"
#include "fuzz/fuzz_checks.h"
#include "reminders/sent_reminders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const SentReminders sent = ParseSentReminders(text);
  for (const ReminderKey& k : sent) {
    FUZZ_CHECK(k.lead >= 0 && k.lead <= 9);
    FUZZ_CHECK(!k.name.empty());
    FUZZ_CHECK(k.eventDay >= DayNumber(kFirstDate) && k.eventDay <= DayNumber(kLastDate));
  }
  // Names keep their bytes except tabs and line ends, which a line cannot
  // hold and the file never has; so what was read writes back the same.
  FUZZ_CHECK(ParseSentReminders(SentRemindersText(sent)) == sent);
  const SentReminders kept = DropOldReminders(sent, MakeDate(2026, 12, 13, 0, 0, 0));
  FUZZ_CHECK(kept.size() <= sent.size());
  for (const ReminderKey& k : kept) FUZZ_CHECK(sent.count(k) == 1);
  return 0;
}
