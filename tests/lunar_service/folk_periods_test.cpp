// FolkPeriodOfDay: the 三伏 and 数九 of published years, their shape over the
// whole range checked against the day pairs and term moments, and the ends
// of the range.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "core/date_arithmetic.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/lunar_service.h"

namespace {

DateValue Day(int y, int m, int d) { return MakeDate(y, m, d, 0, 0, 0); }

std::string TextOf(DateValue day) {
  const std::optional<FolkPeriodDay> f = FolkPeriodOfDay(day);
  return f ? f->text : std::string();
}

struct FolkFact {
  const char* name;
  int year, month, day;
  const char* text;  // empty: in no period
};

class FolkFacts : public testing::TestWithParam<FolkFact> {};

TEST_P(FolkFacts, TextOfTheDay) {
  const FolkFact& f = GetParam();
  EXPECT_EQ(TextOf(Day(f.year, f.month, f.day)), f.text);
  // The time of day does not count.
  EXPECT_EQ(TextOf(MakeDate(f.year, f.month, f.day, 23, 59, 59)), f.text);
}

// 三伏 as almanacs give them: 2024 初伏 07-15, 中伏 07-25, 末伏 08-14 (中伏
// lasts 20 days); 2025 初伏 07-20, 中伏 07-30, 末伏 08-09 (10 days). 冬至 2024
// fell on 12-21.
INSTANTIATE_TEST_SUITE_P(
    Almanac, FolkFacts,
    testing::Values(FolkFact{"day_before_first_fu_2024", 2024, 7, 14, ""},
                    FolkFact{"first_fu_2024", 2024, 7, 15, "初伏第1天"},
                    FolkFact{"last_day_of_first_fu_2024", 2024, 7, 24, "初伏第10天"},
                    FolkFact{"middle_fu_2024", 2024, 7, 25, "中伏第1天"},
                    FolkFact{"middle_fu_2024_day_11", 2024, 8, 4, "中伏第11天"},
                    FolkFact{"middle_fu_2024_lasts_20_days", 2024, 8, 13, "中伏第20天"},
                    FolkFact{"last_fu_2024", 2024, 8, 14, "末伏第1天"},
                    FolkFact{"last_day_of_last_fu_2024", 2024, 8, 23, "末伏第10天"},
                    FolkFact{"after_the_fu_2024", 2024, 8, 24, ""},
                    FolkFact{"first_fu_2025", 2025, 7, 20, "初伏第1天"},
                    FolkFact{"middle_fu_2025", 2025, 7, 30, "中伏第1天"},
                    FolkFact{"middle_fu_2025_lasts_10_days", 2025, 8, 8, "中伏第10天"},
                    FolkFact{"last_fu_2025", 2025, 8, 9, "末伏第1天"},
                    FolkFact{"day_before_the_nines", 2024, 12, 20, ""},
                    FolkFact{"first_nine_at_winter_solstice_2024", 2024, 12, 21, "一九第1天"},
                    FolkFact{"second_nine_before_new_year", 2024, 12, 31, "二九第2天"},
                    FolkFact{"nines_go_on_into_2025", 2025, 1, 1, "二九第3天"},
                    FolkFact{"third_nine_day_5", 2025, 1, 12, "三九第5天"},
                    FolkFact{"last_day_of_the_nines", 2025, 3, 11, "九九第9天"},
                    FolkFact{"after_the_nines", 2025, 3, 12, ""}),
    [](const testing::TestParamInfo<FolkFact>& info) { return std::string(info.param.name); });

// The day pair's stem, through the service's own text of it.
bool IsGengDay(int dayNumber) {
  std::string pair;
  SexagenaryParts(dayNumber, nullptr, nullptr, &pair, nullptr);
  return pair.rfind("庚", 0) == 0;
}

// The civil day of a term's moment.
int TermDay(int year, int term) { return DayNumber(*SolarTermMoment(year, term)); }

// Over years spread through the whole range: 初伏 lasts 10 days, 中伏 follows
// it for 10 or 20, 末伏 follows that for 10, each day numbered on from its
// period's first; each 伏 starts on a 庚 day (as the day pair says), 初伏 20
// to 29 days after 夏至's day, 末伏 0 to 9 days after 立秋's. 一九 starts on
// 冬至's day and the nine 九 of 9 days follow each other.
TEST(FolkPeriods, ShapeOverTheRange) {
  for (int year : {100, 101, 1234, 1800, 2024, 2025, 2200, 4567, 7777, 9998, 9999}) {
    const int summerSolstice = TermDay(year, 10);
    const int autumnBegins = TermDay(year, 13);
    int starts[3] = {0, 0, 0}, lengths[3] = {0, 0, 0};
    for (int day = summerSolstice; day <= autumnBegins + 30; ++day) {
      const std::optional<FolkPeriodDay> f = FolkPeriodOfDay(day);
      if (!f) continue;
      ASSERT_LE(f->period, kLastFu) << year << " day " << day;
      if (f->day == 1) starts[f->period] = day;
      ASSERT_EQ(f->day, day - starts[f->period] + 1) << year << " day " << day;
      ++lengths[f->period];
    }
    EXPECT_EQ(lengths[kFirstFu], 10) << year;
    EXPECT_TRUE(lengths[kMiddleFu] == 10 || lengths[kMiddleFu] == 20) << year;
    EXPECT_EQ(lengths[kLastFu], 10) << year;
    EXPECT_EQ(starts[kMiddleFu], starts[kFirstFu] + 10) << year;
    EXPECT_EQ(starts[kLastFu], starts[kMiddleFu] + lengths[kMiddleFu]) << year;
    for (int period = kFirstFu; period <= kLastFu; ++period)
      EXPECT_TRUE(IsGengDay(starts[period])) << year << " period " << period;
    EXPECT_GE(starts[kFirstFu] - summerSolstice, 20) << year;
    EXPECT_LE(starts[kFirstFu] - summerSolstice, 29) << year;
    EXPECT_GE(starts[kLastFu] - autumnBegins, 0) << year;
    EXPECT_LE(starts[kLastFu] - autumnBegins, 9) << year;

    const int winterSolstice = TermDay(year, 22);
    EXPECT_FALSE(FolkPeriodOfDay(winterSolstice - 1).has_value()) << year;
    for (int i = 0; i < 81 && winterSolstice + i <= kLastDate; ++i) {
      const std::optional<FolkPeriodDay> f = FolkPeriodOfDay(winterSolstice + i);
      ASSERT_TRUE(f.has_value()) << year << " day " << i;
      ASSERT_EQ(f->period, kFirstNine + i / 9) << year << " day " << i;
      ASSERT_EQ(f->day, i % 9 + 1) << year << " day " << i;
    }
    if (winterSolstice + 81 <= kLastDate) {
      EXPECT_FALSE(FolkPeriodOfDay(winterSolstice + 81).has_value()) << year;
    }
  }
}

// The first and last days of the range lie in the nines (of 冬至 of the
// years 99 and 9999); days outside have none.
TEST(FolkPeriods, EndsOfTheRange) {
  const std::optional<FolkPeriodDay> first = FolkPeriodOfDay(kFirstDate);
  ASSERT_TRUE(first.has_value());
  EXPECT_GE(first->period, kFirstNine);
  const std::optional<FolkPeriodDay> last = FolkPeriodOfDay(kLastDate + 0.5);
  ASSERT_TRUE(last.has_value());
  EXPECT_GE(last->period, kFirstNine);
  for (DateValue day : {kFirstDate - 1, kLastDate + 1, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_FALSE(FolkPeriodOfDay(day).has_value()) << day;
}

}  // namespace
