// The reminder planner, a pure function of the moment, the lists, the
// settings and what was sent: a table of cases, each named by what it shows.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/upcoming_events.h"
#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holidays_in_force.h"
#include "reminders/reminder_plan.h"

namespace {

int Day(int y, int m, int d) { return DayNumber(MakeDate(y, m, d, 0, 0, 0)); }

Anniversary Lunar(int month, int day, bool leap, int firstYear, const char* name) {
  return {{AnniversaryCalendar::Lunar, month, day, leap}, firstYear, name};
}

const std::vector<Anniversary> kFamily = {
    Lunar(8, 21, false, 1936, "妈妈生日"),    // 2006-10-12, her 70th
    Lunar(4, 10, true, 2020, "小明生日"),     // 闰四月初十: 2020-06-01; 2021 has no leap 4th month: 05-21
    Lunar(12, 30, false, 0, "守岁"),          // lunar 2024's 腊月 has 29 days: 2025-01-28
    Lunar(12, 3, false, 0, "腊三"),           // lunar 2024's 腊月初三 is 2025-01-02
    {{AnniversaryCalendar::Gregorian, 5, 12, false}, 1998, "结婚纪念日"},
};

// A small arrangement: 国庆节 2026-10-01..07 off, Saturday 10-10 worked.
HolidayTable Autumn2026() {
  HolidayTable t;
  for (int d = 1; d <= 7; ++d) t.Put(2026, 10, d, HolidayStatus::Off, "国庆节");
  t.Put(2026, 10, 10, HolidayStatus::Work, "国庆节");
  return t;
}

struct PlanCase {
  const char* name;
  DateValue now;
  ReminderSettings settings;
  SentReminders sent;
  std::vector<std::string> texts;  // the due reminders' texts, in order
  std::size_t covered = 0;         // keys recorded (0: as many as texts)
};

// Test names print the case's name.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

ReminderSettings Lead(int days) { return {true, days, false, false}; }

const std::vector<PlanCase>& Cases() {
  static const std::vector<PlanCase> cases = {
      {"three days before, at 09:00", MakeDate(2006, 10, 9, 9, 0, 0), Lead(3), {},
       {"妈妈 70 岁生日（农历八月廿一）· 还有3天"}},
      {"three days before, at 08:59: not yet", MakeDate(2006, 10, 9, 8, 59, 0), Lead(3), {}, {}},
      {"a start at 23:59 still sends the day's reminder", MakeDate(2006, 10, 9, 23, 59, 0), Lead(3), {},
       {"妈妈 70 岁生日（农历八月廿一）· 还有3天"}},
      {"sent earlier: not again, also after a restart", MakeDate(2006, 10, 9, 9, 1, 0), Lead(3),
       {{ReminderKind::Anniversary, Day(2006, 10, 12), 3, "妈妈 70 岁生日"}}, {}},
      {"a clock set back a day does not resend", MakeDate(2006, 10, 8, 12, 0, 0), Lead(7),
       {{ReminderKind::Anniversary, Day(2006, 10, 12), 7, "妈妈 70 岁生日"}}, {}},
      {"on the day at 09:01, the lead's reminder sent before", MakeDate(2006, 10, 12, 9, 1, 0), Lead(3),
       {{ReminderKind::Anniversary, Day(2006, 10, 12), 3, "妈妈 70 岁生日"}},
       {"妈妈 70 岁生日（农历八月廿一）· 今天"}},
      {"a missed day is sent at the next start, counting from today", MakeDate(2006, 10, 11, 7, 0, 0), Lead(3), {},
       {"妈妈 70 岁生日（农历八月廿一）· 明天"}},
      {"both leads missed: the day's one alone, both recorded", MakeDate(2006, 10, 12, 10, 0, 0), Lead(3), {},
       {"妈妈 70 岁生日（农历八月廿一）· 今天"}, 2},
      {"an event gone by is never sent", MakeDate(2006, 10, 13, 10, 0, 0), Lead(3), {}, {}},
      {"lead 0: only on the day", MakeDate(2006, 10, 9, 10, 0, 0), Lead(0), {}, {}},
      {"reminders off", MakeDate(2006, 10, 12, 10, 0, 0), {false, 3, true, true}, {}, {}},
      {"leap-month date in a year with that leap month", MakeDate(2020, 6, 1, 9, 0, 0), Lead(0), {},
       {"小明生日（农历闰四月初十）· 今天"}},
      {"leap-month date in a year without it falls on the ordinary month", MakeDate(2021, 5, 20, 9, 0, 0), Lead(1),
       {}, {"小明 1 岁生日（农历四月初十）· 明天"}},
      {"腊月三十 of a 29-day month falls on 廿九", MakeDate(2025, 1, 28, 9, 0, 0), Lead(0), {},
       {"守岁（农历腊月廿九）· 今天"}},
      {"a 腊月 date in the next Gregorian year", MakeDate(2024, 12, 30, 9, 30, 0), Lead(3), {},
       {"腊三（农历腊月初三）· 还有3天"}},
      {"a Gregorian anniversary", MakeDate(2026, 5, 11, 9, 0, 0), Lead(1), {},
       {"结婚纪念日 28 周年 · 明天"}},
  };
  return cases;
}

class PlanTable : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanTable, DueTexts) {
  const PlanCase& c = GetParam();
  const ReminderPlan plan = PlanReminders(c.now, kFamily, HolidayTable{}, c.settings, c.sent);
  std::vector<std::string> texts;
  for (const Reminder& r : plan.due) texts.push_back(r.text);
  EXPECT_EQ(texts, c.texts);
  EXPECT_EQ(plan.covered.size(), c.covered != 0 ? c.covered : c.texts.size());
  for (const ReminderKey& k : plan.covered) EXPECT_EQ(c.sent.count(k), 0u) << k.name;
}

INSTANTIATE_TEST_SUITE_P(Reminders, PlanTable, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PlanCase>& info) { return "case" + std::to_string(info.index); });

// Recording what a plan covered, then planning again at a later moment of
// the same day, sends nothing more.
TEST(Reminders, RecordedPlanIsNotSentAgain) {
  const DateValue morning = MakeDate(2006, 10, 12, 9, 0, 0);
  ReminderPlan plan = PlanReminders(morning, kFamily, HolidayTable{}, Lead(3), {});
  ASSERT_EQ(plan.due.size(), 1u);
  const SentReminders sent(plan.covered.begin(), plan.covered.end());
  EXPECT_TRUE(PlanReminders(morning + 0.5, kFamily, HolidayTable{}, Lead(3), sent).due.empty());
}

// The holiday period starting tomorrow and the make-up Saturday, from the
// table given (not the one in force).
TEST(Reminders, HolidayPeriodAndMakeUpDay) {
  const HolidayTable table = Autumn2026();
  const auto texts = [&](DateValue now) {
    std::vector<std::string> t;
    for (const Reminder& r : PlanReminders(now, {}, table, Lead(3), {}).due) t.push_back(r.text);
    return t;
  };
  EXPECT_EQ(texts(MakeDate(2026, 9, 30, 9, 0, 0)),
            std::vector<std::string>{"放假：国庆节 10月1日–10月7日，共7天 · 明天"});
  EXPECT_EQ(texts(MakeDate(2026, 9, 30, 8, 0, 0)), std::vector<std::string>{});
  // Missed the evening before: said on the first day, as today.
  EXPECT_EQ(texts(MakeDate(2026, 10, 1, 8, 0, 0)),
            std::vector<std::string>{"放假：国庆节 10月1日–10月7日，共7天 · 今天"});
  // The second day of the period is not a start.
  EXPECT_EQ(texts(MakeDate(2026, 10, 2, 10, 0, 0)), std::vector<std::string>{});
  EXPECT_EQ(texts(MakeDate(2026, 10, 9, 9, 0, 0)), std::vector<std::string>{"国庆节调休上班（星期六）· 明天"});
}

// A reminder says what the 近期 menu and qorvel-cal upcoming say of the
// same event: the day before the make-up Saturday 2026-10-10, which is also
// a Gregorian anniversary's day.
TEST(Reminders, SayWhatTheListOfComingEventsSays) {
  const std::vector<Anniversary> list = {{{AnniversaryCalendar::Gregorian, 10, 10, false}, 2016, "开业纪念日"}};
  const DateValue now = MakeDate(2026, 10, 9, 9, 0, 0);
  std::vector<std::string> reminded;
  for (const Reminder& r : PlanReminders(now, list, Autumn2026(), Lead(1), {}).due) reminded.push_back(r.text);
  PutHolidaysInForce(Autumn2026());
  PutAnniversariesInForce(list);
  std::vector<std::string> listed;
  for (const UpcomingEvent& e : UpcomingEvents(now, 1)) listed.push_back(UpcomingEventLine(e));
  PutAnniversariesInForce({});
  PutHolidaysInForce(BuildCompiledHolidayTable());
  const std::vector<std::string> expected = {"开业纪念日 10 周年 · 明天", "国庆节调休上班（星期六）· 明天"};
  EXPECT_EQ(reminded, expected);
  EXPECT_EQ(listed, expected);
}

// Festivals and terms only when asked; 中秋节 2026 is 09-25, 冬至 2026-12-22.
TEST(Reminders, FestivalsAndTermsWhenAsked) {
  const DateValue midAutumn = MakeDate(2026, 9, 25, 9, 0, 0);
  EXPECT_TRUE(PlanReminders(midAutumn, {}, HolidayTable{}, Lead(3), {}).due.empty());
  const ReminderPlan festival = PlanReminders(midAutumn, {}, HolidayTable{}, {true, 3, true, false}, {});
  ASSERT_EQ(festival.due.size(), 1u);
  EXPECT_EQ(festival.due[0].text, "中秋节 · 今天");
  const ReminderPlan term = PlanReminders(MakeDate(2026, 12, 22, 9, 0, 0), {}, HolidayTable{}, {true, 3, false, true}, {});
  ASSERT_EQ(term.due.size(), 1u);
  EXPECT_EQ(term.due[0].text, "冬至 · 今天");
  // 春节 2024 opens its holiday period (02-10..17): the list of coming events
  // says the festival in the period's line, but a reminder of festivals
  // still tells it on its day, after the period's own reminder missed the
  // evening before.
  const ReminderPlan newYear =
      PlanReminders(MakeDate(2024, 2, 10, 9, 0, 0), {}, BuildCompiledHolidayTable(), {true, 3, true, false}, {});
  std::vector<std::string> texts;
  for (const Reminder& r : newYear.due) texts.push_back(r.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"放假：春节 2月10日–2月17日，共8天 · 今天", "春节 · 今天"}));
}

// Several due at once make one notification, a line each; one alone keeps
// its own title.
TEST(Reminders, GroupedIntoOneNotification) {
  std::vector<Anniversary> two = {kFamily[0], {{AnniversaryCalendar::Gregorian, 10, 12, false}, 0, "开业日"}};
  const ReminderPlan plan = PlanReminders(MakeDate(2006, 10, 12, 9, 0, 0), two, HolidayTable{}, Lead(0), {});
  ASSERT_EQ(plan.due.size(), 2u);
  const Notification n = GroupReminders(plan.due);
  EXPECT_EQ(n.title, "万年历提醒（2条）");
  EXPECT_EQ(n.body, "妈妈 70 岁生日（农历八月廿一）· 今天\n开业日 · 今天");
  const Notification one = GroupReminders({plan.due[0]});
  EXPECT_EQ(one.title, "纪念日提醒");
  EXPECT_EQ(one.body, plan.due[0].text);
}

// A stored lead outside 0, 1, 3, 7 is read as the default.
TEST(Reminders, LeadOutsideTheChoicesIsTheDefault) {
  EXPECT_EQ(ReminderLeadOrDefault(7), 7);
  EXPECT_EQ(ReminderLeadOrDefault(0), 0);
  EXPECT_EQ(ReminderLeadOrDefault(5), kDefaultReminderLead);
  EXPECT_EQ(ReminderLeadOrDefault(-1), kDefaultReminderLead);
}

}  // namespace
