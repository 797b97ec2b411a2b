// The regions' rule-made days: the cases read in each region's lists
// (docs/regions/README.md names every source), Taiwan's calendars of
// 2017-2026 day by day, the count of each law's days in every year it holds,
// and the edges: a substitute across a year's end, a substitute past another
// holiday, the years outside a law.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/date_arithmetic.h"
#include "holidays/compiled_holidays.h"
#include "holidays/holiday_calendar.h"
#include "holidays/region_rules.h"
#include "holidays/rule_days.h"

namespace {

struct DayCase {
  int year, month, day;
  HolidayStatus status;
  const char* name;  // nullptr: any name
};

// Checks the days as the calendar shows them: the rule-made days with the
// compiled announced days laid over them.
void ExpectCalendarDays(Region region, const std::vector<DayCase>& cases) {
  const HolidayCalendar calendar(region, BuildCompiledHolidayTable(region));
  for (const DayCase& c : cases) {
    SCOPED_TRACE(testing::Message() << RegionCode(region) << ' ' << c.year << '-' << c.month << '-' << c.day);
    const HolidayEntry* entry = calendar.Find(c.year, c.month, c.day);
    if (c.status == HolidayStatus::None) {
      EXPECT_EQ(entry, nullptr);
      continue;
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->status, c.status);
    if (c.name != nullptr) {
      EXPECT_EQ(entry->name, c.name);
    }
  }
}

bool IsSunday(const RuleMadeDay& d) { return WeekdayOf(MakeDate(d.year, d.month, d.day, 0, 0, 0)) == 1; }
bool IsWeekendDay(const RuleMadeDay& d) {
  const int weekday = WeekdayOf(MakeDate(d.year, d.month, d.day, 0, 0, 0));
  return weekday == 1 || weekday == 7;
}

int CountDays(const std::vector<RuleMadeDay>& days, bool (*skip)(const RuleMadeDay&)) {
  int count = 0;
  for (const RuleMadeDay& d : days) count += skip == nullptr || !skip(d) ? 1 : 0;
  return count;
}

}  // namespace

TEST(RegionRules, TheMainlandHasNoRuleMadeDays) {
  EXPECT_TRUE(RegionRuleDays(Region::CN, 2026, HolidayTable{}).empty());
  EXPECT_FALSE(RegionRuleYears(Region::CN).Holds(2026));
}

TEST(RegionRules, NothingOutsideTheYearsOfEachLaw) {
  // Hong Kong's Schedule before 1997 had other days; Macau's order is in
  // force from 2001; Malaysia's Malaysia Day from 2010.
  EXPECT_TRUE(RegionRuleDays(Region::HK, 1998, HolidayTable{}).empty());
  EXPECT_TRUE(RegionRuleDays(Region::MO, 2000, HolidayTable{}).empty());
  EXPECT_TRUE(RegionRuleDays(Region::TW, 2000, HolidayTable{}).empty());
  EXPECT_TRUE(RegionRuleDays(Region::SG, 1989, HolidayTable{}).empty());
  EXPECT_TRUE(RegionRuleDays(Region::MY, 2009, HolidayTable{}).empty());
  EXPECT_FALSE(RegionRuleDays(Region::SG, 1990, HolidayTable{}).empty());
}

TEST(RegionRules, EveryYearsDaysAreInTheYearInOrderOneADayAndOff) {
  for (Region region : {Region::HK, Region::MO, Region::TW, Region::SG, Region::MY}) {
    const HolidayTable announced = BuildCompiledHolidayTable(region);
    for (int year = 1990; year <= 2040; ++year) {
      SCOPED_TRACE(testing::Message() << RegionCode(region) << ' ' << year);
      const std::vector<RuleMadeDay> days = RegionRuleDays(region, year, announced);
      int previous = 0;
      for (const RuleMadeDay& d : days) {
        EXPECT_EQ(d.year, year);
        EXPECT_GT(d.month * 100 + d.day, previous);
        previous = d.month * 100 + d.day;
        EXPECT_EQ(d.status, HolidayStatus::Off);
        EXPECT_FALSE(d.name.empty());
      }
    }
  }
}

TEST(RuleDays, EasterSundayOfTheYearsTheListsShow) {
  // 2010: Easter Monday on 5 April (HK 2010 list); 2015: Easter Monday on
  // 6 April (HK 2015 gazette); 2026: the day before Easter on Saturday 4
  // April (MO 2026 table).
  EXPECT_EQ(EasterSunday(2010), RuleDay(2010, 4, 4));
  EXPECT_EQ(EasterSunday(2015), RuleDay(2015, 4, 5));
  EXPECT_EQ(EasterSunday(2026), RuleDay(2026, 4, 5));
}

TEST(RegionRules, HongKongCases) {
  ExpectCalendarDays(Region::HK, {
      // The 2010 gazetted list (copy at mayloon.com): 年初一 on Sunday 14 Feb.
      {2010, 2, 13, HolidayStatus::Off, "農曆年初一之前一日"},
      // 清明節 and Easter Monday on 5 April: the day once, under the name the
      // Schedule lists first; the extra day is the gazette's.
      {2010, 4, 5, HolidayStatus::Off, "清明節"},
      {2010, 4, 6, HolidayStatus::Off, "清明節翌日"},
      // 26 December a Sunday: the first weekday is the 27th (README, Cap. 149 (r)).
      {2010, 12, 27, HolidayStatus::Off, "聖誕節後第一個周日"},
      {2021, 12, 27, HolidayStatus::Off, "聖誕節後第一個周日"},
      // 2012 (English list): 中秋節翌日 on National Day, the gazette's 2 October.
      {2012, 10, 1, HolidayStatus::Off, "國慶日"},
      {2012, 10, 2, HolidayStatus::Off, "國慶日翌日"},
      // The 2011 amendment (Labour Department): 年初一 on Sunday 10 Feb 2013.
      {2013, 2, 13, HolidayStatus::Off, "農曆年初四"},
      // The 2014 gazetted list (copy at aroundtheworldsg.blogspot.com,
      // 2014/01): 年初三 on Sunday 2 Feb gives 年初四; 重陽節 on 2 October.
      {2014, 2, 3, HolidayStatus::Off, "農曆年初四"},
      {2014, 10, 2, HolidayStatus::Off, "重陽節"},
      // The 2015 gazette: 清明 on Sunday 5 April; Monday is named 清明節翌日.
      {2015, 4, 6, HolidayStatus::Off, "清明節翌日"},
      {2015, 4, 7, HolidayStatus::Off, "復活節星期一翌日"},
      {2021, 4, 6, HolidayStatus::Off, "復活節星期一翌日"},
      // The 2026 press release (info.gov.hk P2025051300354): Saturdays stay.
      {2026, 4, 7, HolidayStatus::Off, "復活節星期一翌日"},
      {2026, 9, 26, HolidayStatus::Off, "中秋節翌日"},
      {2026, 12, 26, HolidayStatus::Off, "聖誕節後第一個周日"},
  });
}

TEST(RegionRules, HongKongGivesADayOnceAndLeavesTheExtraDayToTheGazette) {
  // 2026-04-07, the section 6(2) day, comes from the announced data only.
  for (const RuleMadeDay& d : RegionRuleDays(Region::HK, 2026, HolidayTable{})) {
    EXPECT_FALSE(d.month == 4 && d.day == 7) << d.name;
  }
}

TEST(RegionRules, HongKongHasSeventeenGeneralHolidaysBesidesSundays) {
  const HolidayTable announced = BuildCompiledHolidayTable(Region::HK);
  // Years two of the Schedule's days share a date: 16 by rule, and the
  // gazette appoints the 17th (2010, 2012, 2015, 2021, 2026) or will (2033,
  // 重陽節 on National Day).
  const std::set<int> shared = {2010, 2012, 2015, 2021, 2026, 2033};
  for (int year = 1999; year <= 2040; ++year) {
    SCOPED_TRACE(year);
    const int count = CountDays(RegionRuleDays(Region::HK, year, announced), IsSunday);
    if (shared.count(year) != 0) {
      EXPECT_EQ(count, 16);
    } else {
      EXPECT_TRUE(count == 16 || count == 17) << count;
    }
  }
  // In the years whose lists were read whole, the calendar has all 17 (and
  // 2015 the one-off day of 3 September).
  const HolidayCalendar calendar(Region::HK, announced);
  for (int year : {2006, 2007, 2008, 2010, 2012, 2014, 2015, 2016, 2017, 2021, 2022, 2024, 2025, 2026}) {
    int count = 0;
    for (int day = RuleDay(year, 1, 1); day <= RuleDay(year, 12, 31); ++day) {
      const DateValue date = static_cast<DateValue>(day);
      const HolidayEntry* entry = calendar.Find(year, MonthOf(date), DayOf(date));
      if (entry != nullptr && entry->status == HolidayStatus::Off && WeekdayOf(date) != 1) ++count;
    }
    EXPECT_EQ(count, year == 2015 ? 18 : 17) << year;
  }
}

TEST(RegionRules, MacauCases) {
  ExpectCalendarDays(Region::MO, {
      // The 2025 table: 12-20 on Saturday and 冬至 12-21 on Sunday.
      {2025, 12, 20, HolidayStatus::Off, "澳門特別行政區成立紀念日"},
      {2025, 12, 21, HolidayStatus::Off, "冬至"},
      {2025, 12, 22, HolidayStatus::Off, "澳門特別行政區成立紀念日的補假"},
      {2025, 12, 23, HolidayStatus::Off, "冬至的補假"},
      // The 2026 table: 復活節前日 on Saturday 4 April, 清明節 on Sunday 5
      // April, 冬至 on 22 December.
      {2026, 4, 4, HolidayStatus::Off, "復活節前日"},
      {2026, 4, 5, HolidayStatus::Off, "清明節"},
      {2026, 4, 6, HolidayStatus::Off, "復活節前日的補假"},
      {2026, 12, 22, HolidayStatus::Off, "冬至"},
      // The 2020 table: 國慶日翌日 and 中秋節翌日 on one day, given once
      // under the order's first name; the day off for it is announced.
      {2020, 10, 2, HolidayStatus::Off, "中華人民共和國國慶日翌日"},
      {2020, 10, 5, HolidayStatus::Off, "中華人民共和國國慶日翌日及中秋節翌日重疊"},
      {2020, 12, 31, HolidayStatus::Half, "除夕"},
  });
}

TEST(RegionRules, MacauHasTwentyPublicHolidays) {
  for (int year = 2001; year <= 2040; ++year) {
    const int count = CountDays(RegionRuleDays(Region::MO, year, HolidayTable{}), nullptr);
    // 19 when two share a day (2020: 10-02; 2033: 重陽節 on 10-01).
    if (year == 2020 || year == 2033) {
      EXPECT_EQ(count, 19) << year;
    } else {
      EXPECT_TRUE(count == 19 || count == 20) << year << ": " << count;
    }
  }
  for (int year : {2025, 2026}) EXPECT_EQ(CountDays(RegionRuleDays(Region::MO, year, HolidayTable{}), nullptr), 20);
}

TEST(RegionRules, TaiwanCases) {
  ExpectCalendarDays(Region::TW, {
      // 109年 and 110年 calendars: 國慶日 on Saturday, on Sunday.
      {2020, 10, 9, HolidayStatus::Off, "國慶日補假"},
      {2021, 10, 11, HolidayStatus::Off, "國慶日補假"},
      // 110年 calendar: 2022-01-01 on Saturday, its 補假 the year before.
      {2021, 12, 31, HolidayStatus::Off, "中華民國開國紀念日補假"},
      // 109年: the shared day on Saturday; 兒童節 the day before, the
      // Saturday's 補假 before that.
      {2020, 4, 2, HolidayStatus::Off, "民族掃墓節補假"},
      {2020, 4, 3, HolidayStatus::Off, "兒童節補假"},
      {2020, 4, 4, HolidayStatus::Off, "兒童節及民族掃墓節"},
      // 113年: the shared day on Thursday, 兒童節 the day after.
      {2024, 4, 5, HolidayStatus::Off, "兒童節補假"},
      // Liberty Times 2012-09-26: the shared day of 2012 was one day; from
      // 2013 兒童節 moves (Thursday 2013-04-04: the Friday after).
      {2012, 4, 4, HolidayStatus::Off, "兒童節及民族掃墓節"},
      {2012, 4, 3, HolidayStatus::None, nullptr},
      {2013, 4, 5, HolidayStatus::Off, "兒童節補假"},
      // 115年: 小年夜 on Sunday, its 補假 after the new-year days.
      {2026, 2, 15, HolidayStatus::Off, "小年夜"},
      {2026, 2, 20, HolidayStatus::Off, "小年夜補假"},
      // 114年: the one 補行上班; the act's days of 2025 are announced.
      {2025, 2, 8, HolidayStatus::Work, nullptr},
      {2025, 9, 29, HolidayStatus::Off, "孔子誕辰紀念日"},
      {2025, 5, 1, HolidayStatus::None, nullptr},
  });
}

// The calendars of 2017-2026 (data.gov.tw dataset 14718, as the README's
// table gives them): every weekday off and every weekend working day.
struct TaiwanYear {
  int year;
  std::vector<int> weekdaysOff;   // month * 100 + day
  std::vector<int> weekendWork;
};

TEST(RegionRules, TaiwanCalendars2017To2026) {
  const std::vector<TaiwanYear> years = {
      {2017, {102, 127, 130, 131, 201, 227, 228, 403, 404, 529, 530, 1004, 1009, 1010}, {218, 603, 930}},
      {2018, {101, 215, 216, 219, 220, 228, 404, 405, 406, 618, 924, 1010, 1231}, {331, 1222}},
      {2019, {101, 204, 205, 206, 207, 208, 228, 301, 404, 405, 607, 913, 1010, 1011}, {119, 223, 1005}},
      {2020, {101, 123, 124, 127, 128, 129, 228, 402, 403, 625, 626, 1001, 1002, 1009}, {215, 620, 926}},
      {2021, {101, 210, 211, 212, 215, 216, 301, 402, 405, 614, 920, 921, 1011, 1231}, {220, 911}},
      {2022, {131, 201, 202, 203, 204, 228, 404, 405, 603, 909, 1010}, {122}},
      {2023, {102, 120, 123, 124, 125, 126, 127, 227, 228, 403, 404, 405, 622, 623, 929, 1009, 1010},
       {107, 204, 218, 325, 617, 923}},
      {2024, {101, 208, 209, 212, 213, 214, 228, 404, 405, 610, 917, 1010}, {217}},
      {2025, {101, 127, 128, 129, 130, 131, 228, 403, 404, 530, 929, 1006, 1010, 1024, 1225}, {208}},
      {2026, {101, 216, 217, 218, 219, 220, 227, 403, 406, 501, 619, 925, 928, 1009, 1026, 1225}, {}},
  };
  const HolidayCalendar calendar(Region::TW, BuildCompiledHolidayTable(Region::TW));
  for (const TaiwanYear& y : years) {
    std::vector<int> off, work;
    for (int day = RuleDay(y.year, 1, 1); day <= RuleDay(y.year, 12, 31); ++day) {
      const DateValue date = static_cast<DateValue>(day);
      const HolidayEntry* entry = calendar.Find(y.year, MonthOf(date), DayOf(date));
      if (entry == nullptr) continue;
      const int weekday = WeekdayOf(date);
      const bool weekend = weekday == 1 || weekday == 7;
      if (!weekend && entry->status == HolidayStatus::Off) off.push_back(MonthOf(date) * 100 + DayOf(date));
      if (weekend && entry->status == HolidayStatus::Work) work.push_back(MonthOf(date) * 100 + DayOf(date));
    }
    EXPECT_EQ(off, y.weekdaysOff) << y.year;
    EXPECT_EQ(work, y.weekendWork) << y.year;
  }
}

TEST(RegionRules, TaiwanGivesEveryHolidayAWeekdaySince2015) {
  // Eleven days a year under the 2014 amendment, sixteen under the 2025 act;
  // a 1 January on Saturday takes its 補假 from the year before.
  auto newYearOnSaturday = [](int year) { return WeekdayOf(MakeDate(year, 1, 1, 0, 0, 0)) == 7; };
  for (int year = 2015; year <= 2040; ++year) {
    const int expected = (year >= 2026 ? 16 : 11) - (newYearOnSaturday(year) ? 1 : 0) +
                         (newYearOnSaturday(year + 1) ? 1 : 0);
    EXPECT_EQ(CountDays(RegionRuleDays(Region::TW, year, HolidayTable{}), IsWeekendDay), expected) << year;
  }
  // Before 2015 only 農曆除夕 and 春節 were made good: four weekdays, always.
  for (int year = 2001; year <= 2014; ++year) {
    int newYearDays = 0;
    for (const RuleMadeDay& d : RegionRuleDays(Region::TW, year, HolidayTable{})) {
      const bool newYear = d.name == "春節" || d.name == "農曆除夕" || d.name == "春節補假" || d.name == "農曆除夕補假";
      newYearDays += newYear && !IsWeekendDay(d) ? 1 : 0;
    }
    EXPECT_EQ(newYearDays, 4) << year;
  }
}

TEST(RegionRules, SingaporeCases) {
  ExpectCalendarDays(Region::SG, {
      // CNA 2022-09-29: 农历新年 on Sunday 22 and Monday 23 January.
      {2023, 1, 22, HolidayStatus::Off, "农历新年"},
      {2023, 1, 23, HolidayStatus::Off, "农历新年"},
      {2023, 1, 24, HolidayStatus::Off, "农历新年补假"},
      // 劳动节 on Sunday 1 May 2022, 开斋节 (MUIS's revision, CNA
      // 2021-10-21) on 3 May.
      {2022, 5, 2, HolidayStatus::Off, "劳动节补假"},
      {2022, 5, 3, HolidayStatus::Off, "开斋节"},
      {2022, 5, 4, HolidayStatus::None, nullptr},
      // A Saturday holiday stays (哈芝节 2025-06-07).
      {2025, 6, 9, HolidayStatus::None, nullptr},
  });
}

TEST(RegionRules, SingaporeHasSevenScheduleDaysOnWorkingDays) {
  // 元旦, two days of 农历新年, 耶稣受难日, 劳动节, 国庆日, 圣诞节: never on
  // one day, so seven days besides Sundays every year.
  for (int year = 1990; year <= 2040; ++year) {
    EXPECT_EQ(CountDays(RegionRuleDays(Region::SG, year, HolidayTable{}), IsSunday), 7) << year;
  }
}

TEST(RegionRules, MalaysiaCases) {
  ExpectCalendarDays(Region::MY, {
      // JCKL 2023 calendar; Holidays Act s. 3: past the second day.
      {2023, 1, 24, HolidayStatus::Off, "农历新年补假"},
      // BKPP (theSun 2024-08-08): two holidays on 16 September, no extra day.
      {2024, 9, 16, HolidayStatus::Off, "先知穆罕默德诞辰"},
      {2024, 9, 17, HolidayStatus::None, nullptr},
      // Kuala Lumpur 2023: 开斋节 on Saturday 22 April is not replaced.
      {2023, 4, 22, HolidayStatus::Off, "开斋节"},
      {2023, 4, 21, HolidayStatus::Off, "额外公共假期"},
  });
}

TEST(RegionRules, MalaysiaHasEightListedDaysOnWorkingDays) {
  // 元旦, 联邦直辖区日, two days of 农历新年, 劳动节, 国庆日, 马来西亚日, 圣诞节:
  // seven when 农历新年 takes 1 February (no extra day for two on one day).
  for (int year = 2010; year <= 2040; ++year) {
    const int newYear = LunarRuleDay(year, 1, 1);
    const int february1 = RuleDay(year, 2, 1);
    const bool shared = february1 == newYear || february1 == newYear + 1;
    EXPECT_EQ(CountDays(RegionRuleDays(Region::MY, year, HolidayTable{}), IsSunday), shared ? 7 : 8) << year;
  }
}

TEST(RegionRules, SundayRuleCountsAnnouncedHolidays) {
  // A fixture of made-up announced days: one on the Monday after Sunday
  // 2023-01-01 pushes 元旦's substitute to Tuesday; one on Sunday 2023-01-08
  // gets a substitute of its own. Singapore and Malaysia alike.
  HolidayTable announced;
  announced.Put(2023, 1, 2, HolidayStatus::Off, "甲");
  announced.Put(2023, 1, 8, HolidayStatus::Off, "乙");
  for (Region region : {Region::SG, Region::MY}) {
    SCOPED_TRACE(RegionCode(region));
    std::vector<RuleMadeDay> days = RegionRuleDays(region, 2023, announced);
    ASSERT_GE(days.size(), 3U);
    days.resize(3);
    EXPECT_EQ(days, (std::vector<RuleMadeDay>{{2023, 1, 1, HolidayStatus::Off, "元旦"},
                                              {2023, 1, 3, HolidayStatus::Off, "元旦补假"},
                                              {2023, 1, 9, HolidayStatus::Off, "乙补假"}}));
  }
}
