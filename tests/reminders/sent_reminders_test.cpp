// The record of sent reminders and its state file: the text round trip,
// lines that are not reminders, entries older than a year, the path rules,
// and a file that is missing, malformed or cannot be written.
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/date_arithmetic.h"
#include "reminders/reminder_plan.h"
#include "reminders/sent_reminders.h"

namespace {

int Day(int y, int m, int d) { return DayNumber(MakeDate(y, m, d, 0, 0, 0)); }

std::string Scratch(const std::string& name) {
  const std::string dir = std::string(testing::TempDir()) + "qorvel-sent-" + std::to_string(::getpid()) + "-" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(SentReminders, TextRoundTrip) {
  const SentReminders sent = {
      {ReminderKind::Anniversary, Day(2026, 10, 12), 3, "妈妈 70 岁生日"},
      {ReminderKind::HolidayPeriod, Day(2026, 10, 1), 1, "国庆节"},
      {ReminderKind::MakeUpDay, Day(2026, 10, 10), 1, "国庆节"},
      {ReminderKind::Festival, Day(2026, 9, 25), 0, "中秋节"},
      {ReminderKind::SolarTerm, Day(2026, 12, 22), 0, "冬至"},
      {ReminderKind::Anniversary, Day(100, 1, 1), 0, "最早的一天"},
  };
  EXPECT_EQ(ParseSentReminders(SentRemindersText(sent)), sent);
  // A name cannot break its line.
  const SentReminders odd = {{ReminderKind::Anniversary, Day(2026, 1, 1), 0, "a\tb\nc"}};
  const SentReminders back = ParseSentReminders(SentRemindersText(odd));
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back.begin()->name, "a b c");
}

TEST(SentReminders, LinesThatAreNotRemindersAreSkipped) {
  const std::string text =
      "# comment\n"
      "anniversary\t2026-10-12\t3\t妈妈 70 岁生日\r\n"
      "birthday\t2026-10-12\t3\tunknown kind\n"
      "anniversary\t2026-02-30\t3\tno such day\n"
      "anniversary\t2026-10-12\t12\tlead of two digits\n"
      "anniversary\t2026-10-12\t3\n"
      "anniversary\t2026-10-12\t3\t\n"
      "anniversary\t2026-10-12\t3\tname\textra\n"
      "anniversary\t2026-10-12\t3\tcarriage\rreturn\n"
      "\x01\xff garbage\n"
      "holiday\t2026-10-01\t1\t国庆节";
  const SentReminders sent = ParseSentReminders(text);
  const SentReminders expected = {{ReminderKind::Anniversary, Day(2026, 10, 12), 3, "妈妈 70 岁生日"},
                                  {ReminderKind::HolidayPeriod, Day(2026, 10, 1), 1, "国庆节"}};
  EXPECT_EQ(sent, expected);
  EXPECT_TRUE(ParseSentReminders("not a state file at all").empty());
}

TEST(SentReminders, EntriesOlderThanAYearAreDropped) {
  const SentReminders sent = {{ReminderKind::Festival, Day(2025, 12, 12), 0, "366 days before"},
                              {ReminderKind::Festival, Day(2025, 12, 11), 0, "367 days before"},
                              {ReminderKind::Festival, Day(2027, 1, 1), 0, "ahead"}};
  const SentReminders kept = DropOldReminders(sent, MakeDate(2026, 12, 13, 10, 0, 0));
  ASSERT_EQ(kept.size(), 2u);
  for (const ReminderKey& k : kept) EXPECT_NE(k.name, "367 days before");
}

TEST(SentReminders, PathFollowsXdgStateHome) {
  EXPECT_EQ(SentRemindersPath("/s", "/home/u"), "/s/qorvel/reminders-sent.tsv");
  EXPECT_EQ(SentRemindersPath("/s/", "/home/u"), "/s/qorvel/reminders-sent.tsv");
  EXPECT_EQ(SentRemindersPath(nullptr, "/home/u"), "/home/u/.local/state/qorvel/reminders-sent.tsv");
  EXPECT_EQ(SentRemindersPath("", "/home/u"), "/home/u/.local/state/qorvel/reminders-sent.tsv");
  EXPECT_EQ(SentRemindersPath("relative", "/home/u"), "/home/u/.local/state/qorvel/reminders-sent.tsv");
  EXPECT_EQ(SentRemindersPath(nullptr, nullptr), "");
}

// Saving makes the folder, the file reads back; a missing file or a
// malformed one is an empty record, so the plan sends what is due, and the
// next save writes the file whole.
TEST(SentReminders, StateFileMissingMalformedAndRewritten) {
  const std::string path = SentRemindersPath(Scratch("file").c_str(), nullptr);
  EXPECT_TRUE(LoadSentReminders(path).empty());

  const std::vector<Anniversary> list = {{{AnniversaryCalendar::Gregorian, 5, 12, false}, 0, "纪念日"}};
  const DateValue now = MakeDate(2026, 5, 12, 9, 30, 0);
  const ReminderSettings settings{true, 0, false, false};
  ReminderPlan plan = PlanReminders(now, list, HolidayTable{}, settings, LoadSentReminders(path));
  ASSERT_EQ(plan.due.size(), 1u);
  SentReminders sent(plan.covered.begin(), plan.covered.end());
  EXPECT_EQ(SaveSentReminders(path, sent, now), "");
  EXPECT_TRUE(PlanReminders(now, list, HolidayTable{}, settings, LoadSentReminders(path)).due.empty());

  std::ofstream(path, std::ios::trunc) << "\x7f""ELF garbage\n\n\t\t\t\n";
  EXPECT_TRUE(LoadSentReminders(path).empty());
  EXPECT_EQ(PlanReminders(now, list, HolidayTable{}, settings, LoadSentReminders(path)).due.size(), 1u);
  SentReminders again = {{ReminderKind::Anniversary, Day(2026, 5, 12), 0, "纪念日"}};
  EXPECT_EQ(SaveSentReminders(path, again, now), "");
  EXPECT_EQ(LoadSentReminders(path).size(), 1u);

  // A folder where the file should be is read as no record.
  const std::string folder = Scratch("folder") + "/qorvel/reminders-sent.tsv";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(LoadSentReminders(folder).empty());
  SentReminders none;
  EXPECT_NE(SaveSentReminders(folder, none, now), "");
}

// The trays of two sessions of one user record into the same file: a save
// keeps what the other wrote there since this one read it, drops what lies
// more than a year back, and hands the record written back.
TEST(SentReminders, SaveKeepsWhatAnotherSessionRecorded) {
  const std::string path = SentRemindersPath(Scratch("shared").c_str(), nullptr);
  const ReminderKey festival{ReminderKind::Festival, Day(2026, 9, 25), 0, "中秋节"};
  const ReminderKey old{ReminderKind::Festival, Day(2025, 1, 1), 0, "元旦"};
  const ReminderKey term{ReminderKind::SolarTerm, Day(2026, 12, 22), 0, "冬至"};
  SentReminders other = {festival, old};
  ASSERT_EQ(SaveSentReminders(path, other, MakeDate(2025, 1, 1, 8, 0, 0)), "");

  SentReminders mine = {term};
  ASSERT_EQ(SaveSentReminders(path, mine, MakeDate(2026, 12, 22, 8, 0, 0)), "");
  EXPECT_EQ(mine, (SentReminders{festival, term}));
  EXPECT_EQ(LoadSentReminders(path), (SentReminders{festival, term}));
}

// A folder that cannot be written: the save says why and leaves the old
// file as it was.
TEST(SentReminders, UnwritableFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  const std::string home = Scratch("readonly");
  const std::string path = SentRemindersPath(home.c_str(), nullptr);
  const DateValue today = MakeDate(2026, 9, 25, 8, 0, 0);
  SentReminders sent = {{ReminderKind::Festival, Day(2026, 9, 25), 0, "中秋节"}};
  ASSERT_EQ(SaveSentReminders(path, sent, today), "");
  ::chmod((home + "/qorvel").c_str(), 0500);
  SentReminders more = {{ReminderKind::SolarTerm, Day(2026, 9, 23), 0, "秋分"}};
  EXPECT_NE(SaveSentReminders(path, more, today), "");
  EXPECT_EQ(more.size(), 1u);  // the record in memory stands
  ::chmod((home + "/qorvel").c_str(), 0700);
  EXPECT_EQ(LoadSentReminders(path).size(), 1u);
  EXPECT_EQ(SaveSentReminders("", more, today).empty(), false);
}

}  // namespace
