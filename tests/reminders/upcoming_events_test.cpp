// The list of coming events that the tray's 近期 menu and `qorvel-cal
// upcoming` share: order, holiday periods on their first day only, the limit
// and the end of the calendar.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/upcoming_events.h"
#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holidays_in_force.h"

namespace {

std::vector<std::string> Lines(const std::vector<UpcomingEvent>& events) {
  std::vector<std::string> lines;
  for (const UpcomingEvent& e : events) lines.push_back(std::to_string(e.daysUntil) + " " + e.text);
  return lines;
}

// 2006 by the State Council's notice: 国庆节 off 10-01..10-07, 09-30 and
// 10-08 worked; 中秋节 on 10-06; 寒露 on 10-08. The festival 国庆节 is said by
// its period's line.
TEST(UpcomingEvents, AutumnOf2006) {
  PutHolidaysInForce(BuildCompiledHolidayTable());
  PutAnniversariesInForce({{{AnniversaryCalendar::Lunar, 8, 21, false}, 1936, "妈妈生日"}});
  const std::vector<std::string> expected = {
      "0 国庆节调休上班（星期六）",
      "1 放假：国庆节 10月1日–10月7日，共7天",
      "6 中秋节",
      "8 国庆节调休上班（星期日）",
      "8 寒露",
  };
  const std::vector<UpcomingEvent> events = UpcomingEvents(MakeDate(2006, 9, 30, 23, 0, 0), 8);
  EXPECT_EQ(Lines(events), expected);
  // Inside the period: it is not to come any more.
  const std::vector<std::string> inside = Lines(UpcomingEvents(MakeDate(2006, 10, 2, 0, 0, 0), 0));
  EXPECT_TRUE(inside.empty()) << inside.front();
  // The anniversary, on 2006-10-12, first on its day.
  const std::vector<UpcomingEvent> withBirthday = UpcomingEvents(MakeDate(2006, 10, 12, 0, 0, 0), 0);
  ASSERT_FALSE(withBirthday.empty());
  EXPECT_EQ(withBirthday[0].kind, UpcomingKind::Anniversary);
  EXPECT_EQ(withBirthday[0].name, "妈妈 70 岁生日");
  EXPECT_EQ(withBirthday[0].text, "妈妈 70 岁生日（农历八月廿一）");
  PutAnniversariesInForce({});
}

TEST(UpcomingEvents, LimitAndEndOfTheCalendar) {
  PutHolidaysInForce(BuildCompiledHolidayTable());
  EXPECT_EQ(UpcomingEvents(MakeDate(2006, 1, 1, 0, 0, 0), 366, 10).size(), 10u);
  // Nothing past 9999-12-31, however far one asks.
  const std::vector<UpcomingEvent> last = UpcomingEvents(kLastDate, kMostUpcomingDays);
  for (const UpcomingEvent& e : last) EXPECT_EQ(e.daysUntil, 0);
  // Days before today are held to none: today's events only, 元旦's period
  // (01-01..01-03) on its first day and its festival said by that line.
  const std::vector<std::string> newYearsDay = {"0 放假：元旦 1月1日–1月3日，共3天"};
  EXPECT_EQ(Lines(UpcomingEvents(MakeDate(2006, 1, 1, 0, 0, 0), -5)), newYearsDay);
  EXPECT_EQ(Lines(UpcomingEvents(MakeDate(2006, 1, 1, 0, 0, 0), 0)), newYearsDay);
}

TEST(UpcomingEvents, Texts) {
  EXPECT_EQ(DaysUntilText(0), "今天");
  EXPECT_EQ(DaysUntilText(1), "明天");
  EXPECT_EQ(DaysUntilText(12), "还有12天");
  EXPECT_EQ(HolidayPeriodText("清明节", MakeDate(2026, 4, 5, 0, 0, 0), MakeDate(2026, 4, 5, 0, 0, 0)),
            "清明节 4月5日，共1天");
  // A full-width bracket carries its own space: no blank after it.
  UpcomingEvent e;
  e.daysUntil = 12;
  e.text = "中秋节";
  EXPECT_EQ(UpcomingEventLine(e), "中秋节 · 还有12天");
  e.daysUntil = 1;
  e.text = "国庆节调休上班（星期六）";
  EXPECT_EQ(UpcomingEventLine(e), "国庆节调休上班（星期六）· 明天");
}

}  // namespace
