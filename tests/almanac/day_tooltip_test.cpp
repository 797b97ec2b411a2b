// The lines of a day's tooltip that the grid and the tray both show: the
// ISO week with its year where that is not the day's, the optional parts,
// an anniversary a line, and a day outside the lunar year table. The
// holidays are the compiled table's (2024 and 2026 from the State Council's
// notices).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "almanac/day_tooltip.h"
#include "anniversaries/anniversaries_in_force.h"
#include "core/date_arithmetic.h"

namespace {

using Lines = std::vector<std::string>;

Lines TooltipOf(int y, int m, int d, const DayTooltipParts& parts) {
  return DayTooltipLines(DescribeDay(MakeDate(y, m, d, 0, 0, 0)), parts);
}

TEST(DayTooltip, Table) {
  const struct {
    const char* name;
    int y, m, d;
    DayTooltipParts parts;
    Lines lines;
  } cases[] = {
      {"春节 2024, a day off", 2024, 2, 10, {}, {"2024年2月10日 星期六 第6周", "农历正月初一", "春节", "春节 · 休"}},
      {"立春 2024 on a make-up working day", 2024, 2, 4, {}, {"2024年2月4日 星期日 第5周", "农历腊月廿五", "立春", "春节调休 · 班"}},
      {"an ordinary day: no empty lines", 2024, 2, 20, {}, {"2024年2月20日 星期二 第8周", "农历正月十一"}},
      {"week 53 of 2020 holds 2021-01-03", 2021, 1, 3, {.holiday = false},
       {"2021年1月3日 星期日 2020年第53周", "农历冬月廿十"}},
      {"除夕 2026 is a folk day", 2026, 2, 16, {}, {"2026年2月16日 星期一 第8周", "农历腊月廿九", "除夕", "春节 · 休"}},
      {"folk days left out", 2026, 2, 16, {.folkDays = false}, {"2026年2月16日 星期一 第8周", "农历腊月廿九", "春节 · 休"}},
      {"the year pair asked for", 2026, 2, 16, {.lunarYear = true},
       {"2026年2月16日 星期一 第8周", "农历乙巳年腊月廿九", "除夕", "春节 · 休"}},
      {"names on one line: 万圣节 and the folk day 寒衣节", 2024, 11, 1, {},
       {"2024年11月1日 星期五 第44周", "农历十月初一", "万圣节、寒衣节"}},
      {"before the lunar table, in a year not known", 1850, 1, 1, {.lunarYear = true},
       {"1850年1月1日 星期二 第1周", "1850年节假日安排未知"}},
  };
  for (const auto& c : cases) EXPECT_EQ(TooltipOf(c.y, c.m, c.d, c.parts), c.lines) << c.name;
}

// Each anniversary of the day has a line of its own, in list order, before
// the holiday's line.
TEST(DayTooltip, AnAnniversaryALine) {
  PutAnniversariesInForce({{{AnniversaryCalendar::Lunar, 1, 3, false}, 1954, "妈妈生日"},
                           {{AnniversaryCalendar::Gregorian, 2, 12, false}, 0, "开张"}});
  EXPECT_EQ(TooltipOf(2024, 2, 12, {}), (Lines{"2024年2月12日 星期一 第7周", "农历正月初三", "纪念日：妈妈 70 岁生日",
                                                "纪念日：开张", "春节 · 休"}));
  PutAnniversariesInForce({});
}

}  // namespace
