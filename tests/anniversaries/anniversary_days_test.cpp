// The rules that place an anniversary in a year, checked against the
// program's own lunar year table (a source apart from the lunar service
// that the rules go through), the titles with their years, and the
// occurrences of a Gregorian year.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "anniversaries/anniversary_date.h"
#include "anniversaries/anniversary_day.h"
#include "anniversaries/anniversary_file.h"
#include "anniversaries/anniversary_occurrences.h"
#include "core/date_arithmetic.h"
#include "core/lunar_year_table.h"
#include "script/script_converter.h"

namespace {

AnniversaryDate Lunar(int month, int day, bool leap = false) {
  return {AnniversaryCalendar::Lunar, month, day, leap};
}
AnniversaryDate Gregorian(int month, int day) { return {AnniversaryCalendar::Gregorian, month, day, false}; }

// Every month of the lunar year table: its first day and its length, keyed
// by (lunar year, month, leap).
struct TableMonth {
  DateValue first = 0;
  int length = 0;
};
using MonthKey = std::tuple<int, int, bool>;

const std::map<MonthKey, TableMonth>& TableMonths() {
  static const std::map<MonthKey, TableMonth> months = [] {
    std::map<MonthKey, TableMonth> m;
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
      const TableLunarResult r = TableLunarDate(d);
      if (r.date.day == 1) m[{r.date.year, r.date.month, r.date.leap}] = {d, r.monthLength};
    }
    return m;
  }();
  return months;
}

}  // namespace

TEST(AnniversaryDate, ReadsEveryForm) {
  struct Case {
    const char* text;
    std::optional<AnniversaryDate> date;
  };
  const Case cases[] = {
      {"八月廿一", Lunar(8, 21)},         {"闰四月初十", Lunar(4, 10, true)},
      {"腊月三十", Lunar(12, 30)},        {"正月初一", Lunar(1, 1)},
      {"冬月二十", Lunar(11, 20)},        {"十一月廿十", Lunar(11, 20)},
      {"十二月十五", Lunar(12, 15)},      {"十月十一", Lunar(10, 11)},
      {"L08-21", Lunar(8, 21)},           {"L04-10+", Lunar(4, 10, true)},
      {"G05-12", Gregorian(5, 12)},       {"G02-29", Gregorian(2, 29)},
      {"5月12日", Gregorian(5, 12)},      {"12月1日", Gregorian(12, 1)},
      {"2月30日", std::nullopt},          {"5月日", std::nullopt},
      {"腊月三十一", std::nullopt},       {"十三月初一", std::nullopt},
      {"八月", std::nullopt},             {"八廿一", std::nullopt},
      {"L13-01", std::nullopt},           {"L08-31", std::nullopt},
      {"L8-21", std::nullopt},            {"G04-31", std::nullopt},
      {"G05-12+", std::nullopt},          {"2024-05-12", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseAnniversaryDate(c.text), c.date) << c.text;
}

// A reader of traditional, Hong Kong or Taiwan script types the names as
// that script writes them, or mixes them with simplified ones.
TEST(AnniversaryDate, ReadsTheOtherScripts) {
  struct Case {
    const char* text;
    std::optional<AnniversaryDate> date;
  };
  const Case cases[] = {
      {"閏四月初十", Lunar(4, 10, true)}, {"臘月三十", Lunar(12, 30)},
      {"臘月初八", Lunar(12, 8)},         {"正月初一", Lunar(1, 1)},
      {"閏臘月廿三", Lunar(12, 23, true)}, {"闰臘月廿三", Lunar(12, 23, true)},
      {"閏十一月二十", Lunar(11, 20, true)}, {"冬月廿十", Lunar(11, 20)},
      // refused in every script: no such month or day, parts missing or doubled
      {"閏十三月初一", std::nullopt},     {"臘月三十一", std::nullopt},
      {"閏月初十", std::nullopt},         {"臘月", std::nullopt},
      {"閏閏四月初十", std::nullopt},     {"臘初八", std::nullopt},
      {"正月卅", std::nullopt},           {"閏", std::nullopt},
      {"臘月初八日", std::nullopt},       {"四月初十閏", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseAnniversaryDate(c.text), c.date) << c.text;
}

// Every lunar date as each script's converter writes the calendar's own
// text is read back as that date.
TEST(AnniversaryDate, ReadsEveryDateAsEachScriptWritesIt) {
  for (const Script script : {Script::Traditional, Script::HongKong, Script::Taiwan}) {
    const ScriptConverter convert(script);
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 30; ++day) {
        for (const bool leap : {false, true}) {
          const AnniversaryDate date = Lunar(month, day, leap);
          const std::string written = convert(AnniversaryDateText(date));
          EXPECT_EQ(ParseAnniversaryDate(written), date) << written;
        }
      }
    }
  }
}

// The file keeps the calendar's own simplified words whatever script the
// date was typed in, so older builds and qorvel-cal read it.
TEST(AnniversaryDate, FileKeepsTheSimplifiedForm) {
  const std::optional<AnniversaryDate> date = ParseAnniversaryDate("閏四月初十");
  ASSERT_TRUE(date);
  EXPECT_EQ(AnniversaryLine({*date, 1956, "媽媽生日"}), "闰四月初十\t1956\t媽媽生日");
}

TEST(AnniversaryDate, CodeAndTextReadBack) {
  for (const AnniversaryDate& d : {Lunar(4, 10, true), Lunar(12, 30), Lunar(1, 20), Gregorian(2, 29)}) {
    EXPECT_EQ(ParseAnniversaryDate(AnniversaryDateCode(d)), d) << AnniversaryDateCode(d);
    EXPECT_EQ(ParseAnniversaryDate(AnniversaryDateText(d)), d) << AnniversaryDateText(d);
  }
  EXPECT_EQ(AnniversaryDateCode(Lunar(4, 10, true)), "L04-10+");
  EXPECT_EQ(AnniversaryDateText(Lunar(4, 10, true)), "闰四月初十");
  EXPECT_EQ(AnniversaryDateText(Gregorian(5, 12)), "5月12日");
}

// Every lunar year from 1901 (where the table and the service agree on
// every day; they part once before, on the table's first month of lunar
// 1896): a leap-month date falls on the leap month where the year has it and
// on the ordinary month where not; day 30 falls on the last day of a 29-day
// month.
TEST(AnniversaryDay, FollowsTheRulesInEveryYearOfTheTable) {
  const std::map<MonthKey, TableMonth>& months = TableMonths();
  const AnniversaryDate dates[] = {Lunar(4, 10, true), Lunar(12, 30), Lunar(2, 30, true),
                                   Lunar(6, 30, true), Lunar(8, 21),  Lunar(1, 1)};
  int leapYearsSeen = 0, shortMonthsSeen = 0;
  for (int year = 1901; year <= 2059; ++year) {
    for (const AnniversaryDate& date : dates) {
      const bool hasLeap = months.contains({year, date.month, true});
      const bool leap = date.leap && hasLeap;
      const TableMonth& month = months.at({year, date.month, leap});
      const std::optional<AnniversaryDayResult> got = AnniversaryDay(date, year);
      ASSERT_TRUE(got) << year << " " << AnniversaryDateCode(date);
      EXPECT_EQ(got->day, month.first + std::min(date.day, month.length) - 1) << year << " " << AnniversaryDateCode(date);
      EXPECT_EQ(got->fallsOn, (LunarDate{year, date.month, std::min(date.day, month.length), leap}));
      leapYearsSeen += date.leap && hasLeap;
      shortMonthsSeen += date.day == 30 && month.length == 29;
    }
  }
  EXPECT_GT(leapYearsSeen, 5);  // both kinds of year were met
  EXPECT_GT(shortMonthsSeen, 100);
}

TEST(AnniversaryDay, GregorianAndTheEndsOfTheRange) {
  EXPECT_EQ(AnniversaryDay(Gregorian(2, 29), 2024)->day, MakeDate(2024, 2, 29, 0, 0, 0));
  EXPECT_EQ(AnniversaryDay(Gregorian(2, 29), 2025)->day, MakeDate(2025, 2, 28, 0, 0, 0));
  EXPECT_EQ(AnniversaryDay(Gregorian(5, 12), 9999)->day, MakeDate(9999, 5, 12, 0, 0, 0));
  EXPECT_FALSE(AnniversaryDay(Gregorian(5, 12), 99));
  EXPECT_FALSE(AnniversaryDay(Lunar(12, 30), 9999));  // lunar 9999's 腊月 lies in 10000
  EXPECT_TRUE(AnniversaryDay(Lunar(1, 1), 9999));
  EXPECT_TRUE(AnniversaryDay(Lunar(1, 1), 100));
}

TEST(AnniversaryTitle, CountsTheYears) {
  EXPECT_EQ(AnniversaryTitle("妈妈生日", 70), "妈妈 70 岁生日");
  EXPECT_EQ(AnniversaryTitle("结婚纪念日", 10), "结婚纪念日 10 周年");
  EXPECT_EQ(AnniversaryTitle("生日", 3), "生日 3 周年");  // no one's name before 生日
  EXPECT_EQ(AnniversaryTitle("妈妈生日", 0), "妈妈生日");
  EXPECT_EQ(AnniversaryTitle("妈妈生日", -1), "妈妈生日");
  // The user's texts the titles hold: each name, and what a count leaves of
  // a 生日 name.
  EXPECT_EQ(AnniversaryNameTexts({{Lunar(8, 21), 1936, "妈妈生日"}, {Lunar(1, 1), 0, "生日"}, {Lunar(2, 2), 0, "开张"}}),
            (std::vector<std::string>{"妈妈生日", "妈妈", "生日", "开张"}));
}

// A birthday on 闰四月初十 of 2020 (a year with 闰四月): in 2021..2030, none
// of which has 闰四月, it falls once a year on 四月初十, counting its years.
TEST(AnniversariesInYear, LeapMonthBirthdayOf2020) {
  const std::vector<Anniversary> list{{Lunar(4, 10, true), 2020, "小明生日"}};
  const std::map<MonthKey, TableMonth>& months = TableMonths();
  ASSERT_TRUE(months.contains({2020, 4, true}));
  const auto in2020 = AnniversariesInYear(list, 2020);
  ASSERT_EQ(in2020.size(), 1u);
  EXPECT_EQ(in2020[0].day, months.at({2020, 4, true}).first + 9);
  EXPECT_EQ(in2020[0].title, "小明生日");
  for (int year = 2021; year <= 2030; ++year) {
    ASSERT_FALSE(months.contains({year, 4, true})) << year;
    const auto found = AnniversariesInYear(list, year);
    ASSERT_EQ(found.size(), 1u) << year;
    EXPECT_EQ(found[0].day, months.at({year, 4, false}).first + 9) << year;
    EXPECT_EQ(found[0].fallsOn, (LunarDate{year, 4, 10, false}));
    EXPECT_EQ(found[0].count, year - 2020);
    EXPECT_EQ(found[0].title, "小明 " + std::to_string(year - 2020) + " 岁生日");
  }
  EXPECT_TRUE(AnniversariesInYear(list, 2019).empty());  // before its first year
}

// An occurrence belongs to the Gregorian year of its day: 腊月 of lunar 2023
// lies in 2024, and a late 冬月 day can fall twice in one Gregorian year.
TEST(AnniversariesInYear, ByTheGregorianYearOfTheDay) {
  const std::vector<Anniversary> list{{Lunar(12, 30), 0, "除夕"}, {Gregorian(5, 12), 2000, "结婚纪念日"},
                                      {Lunar(1, 1), 0, "春节"}};
  const auto in2024 = AnniversariesInYear(list, 2024);
  ASSERT_EQ(in2024.size(), 3u);  // 腊月 of lunar 2024 has 29 days and lies in 2025
  EXPECT_EQ(in2024[0].day, MakeDate(2024, 2, 9, 0, 0, 0));
  EXPECT_EQ(in2024[0].year, 2023);
  EXPECT_EQ(in2024[1].day, MakeDate(2024, 2, 10, 0, 0, 0));
  EXPECT_EQ(in2024[2].title, "结婚纪念日 24 周年");
  const auto in2025 = AnniversariesInYear(list, 2025);
  ASSERT_EQ(in2025.size(), 3u);
  EXPECT_EQ(in2025[0].day, MakeDate(2025, 1, 28, 0, 0, 0));  // 腊月廿九, the month's last day
  EXPECT_EQ(in2025[0].fallsOn, (LunarDate{2024, 12, 29, false}));

  // Some Gregorian year of the table holds two 冬月廿五 and some none.
  const std::vector<Anniversary> late{{Lunar(11, 25), 0, "冬月廿五"}};
  bool twice = false, none = false;
  for (int year = 1900; year <= 2050; ++year) {
    const std::size_t n = AnniversariesInYear(late, year).size();
    twice = twice || n == 2;
    none = none || n == 0;
    for (const AnniversaryOccurrence& o : AnniversariesInYear(late, year)) EXPECT_EQ(YearOf(o.day), year);
  }
  EXPECT_TRUE(twice);
  EXPECT_TRUE(none);
}
