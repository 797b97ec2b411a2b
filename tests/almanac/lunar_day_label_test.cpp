#include <gtest/gtest.h>

#include "almanac/lower_line.h"
#include "almanac/lunar_day_label.h"
#include "core/date_arithmetic.h"
#include "core/gbk_text.h"
#include "core/lunar_year_table.h"
#include "lunar_service/lunar_service.h"

namespace {

struct LabelCase {
  const char* name;
  int y, m, d;
  const char* label;
};

}  // namespace

TEST(LunarDayLabel, LabelsByPrecedence) {
  const LabelCase cases[] = {
      {"the day before the table", 1881, 1, 29, ""},
      {"the table's first day is 春节", 1881, 1, 30, "春节"},
      {"the table's last day", 2060, 12, 31, "初九"},
      {"the day after the table", 2061, 1, 1, ""},
      {"previous row's last month", 2006, 1, 28, "廿九"},
      {"month 7 begins, 30 days", 2006, 7, 25, "七月大"},
      {"leap month 7 begins without a leap mark", 2006, 8, 24, "七月小"},
      {"month 8 begins", 2006, 9, 22, "八月大"},
      {"day 20 is 廿十", 2006, 2, 17, "廿十"},
      {"a solar term beats the lunar day (处暑)", 2006, 8, 23, "处暑"},
      {"七巧节 in the regular month 7", 2006, 7, 31, "七巧节"},
      {"七巧节 again in the leap month 7", 2006, 8, 30, "七巧节"},
      {"a Gregorian festival beats the lunar day", 2006, 2, 14, "情人节"},
      {"a lunar festival beats a Gregorian one (中秋 on 国庆)", 2020, 10, 1, "中秋节"},
      {"2056-02-14 closes lunar 2055 on Valentine's day", 2056, 2, 14, "情人节"},
      {"冬至 2006", 2006, 12, 22, "冬至"},
  };
  for (const auto& c : cases) EXPECT_EQ(::LunarDayLabel(c.y, c.m, c.d), c.label) << c.name;
}

// Over the whole table: every label is a day name, a month start, a term or a
// festival, and a month's first day never shows a plain day name.
TEST(LunarDayLabel, EveryDayOfTheTableHasALabel) {
  for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
    const std::string label = ::LunarDayLabel(YearOf(d), MonthOf(d), DayOf(d));
    ASSERT_FALSE(label.empty()) << YearOf(d) << "-" << MonthOf(d) << "-" << DayOf(d);
    ASSERT_GE(GbkLength(label), 4);
    ASSERT_LE(GbkLength(label), 6);
    if (TableLunarDate(d).date.day == 1) {
      ASSERT_NE(FirstCharacter(label), "初") << label;
    }
  }
}

// The colour rule of the lower line: plain lunar day names are black, every
// other text red.
TEST(LunarDayLabel, LowerLineInk) {
  const std::pair<const char*, Ink> cases[] = {
      {"初一", Ink::Black},   {"十五", Ink::Black},   {"廿十", Ink::Black}, {"三十", Ink::Black},
      {"三月小", Ink::Red},   {"十月大", Ink::Red},   {"冬月大", Ink::Red}, {"二月二", Ink::Red},
      {"中秋节", Ink::Red},   {"立春", Ink::Red},     {"", Ink::Black},
  };
  for (const auto& [line, ink] : cases) EXPECT_EQ(LowerLineInk(line), ink) << line;
}
