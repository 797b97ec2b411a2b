// The calendar every face reads: a region's listed days laid over the days
// its law makes, the years it knows, and the region of a locale or a code.
#include <gtest/gtest.h>

#include "holidays/compiled_holidays.h"
#include "holidays/holiday_calendar.h"
#include "holidays/region_rules.h"

namespace {

// A rule-made day of the year that no announcement touches: the first one
// RegionRuleDays gives, or nothing while a region has no rules.
const RuleMadeDay* FirstRuleDay(const std::vector<RuleMadeDay>& days) { return days.empty() ? nullptr : &days[0]; }

}  // namespace

TEST(HolidayCalendar, TheMainlandIsItsTable) {
  const HolidayCalendar calendar(Region::CN, BuildCompiledHolidayTable());
  ASSERT_NE(calendar.Find(2026, 2, 17), nullptr);
  EXPECT_EQ(calendar.Find(2026, 2, 17)->name, "春节");
  EXPECT_EQ(calendar.Find(2026, 2, 28)->status, HolidayStatus::Work);
  EXPECT_EQ(calendar.Find(2026, 3, 2), nullptr);
  EXPECT_TRUE(calendar.YearKnown(2026));
  EXPECT_FALSE(calendar.YearKnown(2027));
  EXPECT_FALSE(calendar.RulesHold(2026));
}

TEST(HolidayCalendar, AListedDayReplacesOrRemovesARuleMadeOne) {
  const std::vector<RuleMadeDay> rules = RegionRuleDays(Region::HK, 2026, HolidayTable{});
  const RuleMadeDay* rule = FirstRuleDay(rules);
  if (rule == nullptr) GTEST_SKIP() << "Hong Kong's rules give no day yet";
  HolidayTable renamed, removed;
  renamed.Put(rule->year, rule->month, rule->day, HolidayStatus::Off, "改名");
  removed.Put(rule->year, rule->month, rule->day, HolidayStatus::None, "");
  const HolidayCalendar plain(Region::HK, HolidayTable{});
  ASSERT_NE(plain.Find(rule->year, rule->month, rule->day), nullptr);
  EXPECT_EQ(plain.Find(rule->year, rule->month, rule->day)->name, rule->name);
  EXPECT_EQ(HolidayCalendar(Region::HK, renamed).Find(rule->year, rule->month, rule->day)->name, "改名");
  EXPECT_EQ(HolidayCalendar(Region::HK, removed).Find(rule->year, rule->month, rule->day), nullptr);
}

TEST(HolidayCalendar, ARegionKnowsOnlyTheYearsItsAnnouncementsWereReadFor) {
  const HolidayCalendar calendar(Region::TW, BuildCompiledHolidayTable(Region::TW));
  EXPECT_TRUE(calendar.YearKnown(2025));
  EXPECT_TRUE(calendar.YearKnown(2026));  // read whole, with no exchanged day
  EXPECT_FALSE(calendar.YearKnown(2016));
  EXPECT_FALSE(calendar.YearKnown(2006));  // only one exchange of it was read
  EXPECT_TRUE(calendar.RulesHold(2027));
  ASSERT_NE(calendar.Find(2025, 2, 8), nullptr);
  EXPECT_EQ(calendar.Find(2025, 2, 8)->status, HolidayStatus::Work);
  ASSERT_NE(calendar.Find(2006, 10, 14), nullptr);  // a partly read year still shows what was read
}

TEST(HolidayCalendar, MacauAfternoonsOffAreHalfDays) {
  const HolidayCalendar calendar(Region::MO, BuildCompiledHolidayTable(Region::MO));
  ASSERT_NE(calendar.Find(2026, 12, 31), nullptr);
  EXPECT_EQ(calendar.Find(2026, 12, 31)->status, HolidayStatus::Half);
  EXPECT_EQ(HolidayMark(HolidayStatus::Half), "半");
}

TEST(HolidayCalendar, AnAnswerStaysValidWhileOtherYearsAreWorkedOut) {
  const HolidayCalendar calendar(Region::SG, BuildCompiledHolidayTable(Region::SG));
  const HolidayEntry* vesak = calendar.Find(2023, 6, 2);
  ASSERT_NE(vesak, nullptr);
  for (int year = 1990; year <= 2100; ++year) calendar.Find(year, 1, 1);
  EXPECT_EQ(vesak, calendar.Find(2023, 6, 2));
  EXPECT_EQ(vesak->name, "卫塞节");
}

TEST(Region, CodesInAnyCase) {
  for (Region region : kRegions) {
    std::string lower(RegionCode(region));
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_EQ(RegionFromCode(RegionCode(region)), region);
    EXPECT_EQ(RegionFromCode(lower), region);
  }
  EXPECT_EQ(RegionFromCode("Hk"), Region::HK);
  for (const char* bad : {"", "H", "HKG", "中国", "cn ", "xx"}) EXPECT_EQ(RegionFromCode(bad), std::nullopt) << bad;
}

TEST(Region, TheLocaleDecidesTheDefault) {
  const struct {
    const char* locale;
    Region region;
  } cases[] = {
      {"zh_HK.UTF-8", Region::HK}, {"zh_MO", Region::MO},        {"zh_TW.UTF-8", Region::TW},
      {"zh_SG.UTF-8", Region::SG}, {"en_SG", Region::SG},        {"zh_MY.UTF-8", Region::MY},
      {"ms_MY", Region::MY},       {"en_MY.UTF-8", Region::MY},  {"zh_CN.UTF-8", Region::CN},
      {"en_HK.UTF-8", Region::CN}, {"en_US.UTF-8", Region::CN},  {"C", Region::CN},
      {"", Region::CN},            {"zh_TW@euro", Region::TW},   {"ta_SG", Region::CN},
  };
  for (const auto& c : cases) EXPECT_EQ(RegionOfLocale(c.locale), c.region) << c.locale;
  EXPECT_EQ(RegionOfLocales(nullptr, "", "zh_HK.UTF-8"), Region::HK);
  EXPECT_EQ(RegionOfLocales("C", nullptr, "zh_HK.UTF-8"), Region::CN);
  EXPECT_EQ(RegionOfLocales(nullptr, nullptr, nullptr), Region::CN);
}
