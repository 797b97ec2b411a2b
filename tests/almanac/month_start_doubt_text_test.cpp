// The words for a month start that Delta T could move: a new moon, a
// principal term, and the uncertainty as whole seconds or tenths.
#include <gtest/gtest.h>

#include "almanac/month_start_doubt_text.h"
#include "core/date_arithmetic.h"

namespace {

TEST(MonthStartDoubtText, NewMoonAndPrincipalTerm) {
  const MonthStartDoubt newMoon{DoubtCause::kNewMoon, 0, MakeDate(2057, 9, 29, 0, 0, 36), 36, 60.0};
  EXPECT_EQ(MonthStartDoubtText(newMoon),
            "这一天的农历月首取决于ΔT：朔在 2057-09-29 00:00:36，距午夜 36 秒，不足该年ΔT的不确定度 60 秒");
  EXPECT_EQ(MonthStartDoubtShortText(newMoon), "朔距午夜36秒");

  // 秋分 (term 16) 88 s before the midnight that begins the month.
  const MonthStartDoubt term{DoubtCause::kPrincipalTerm, 16, MakeDate(192, 9, 22, 23, 58, 32), 88, 211.6};
  EXPECT_EQ(MonthStartDoubtText(term),
            "这一天的农历月首取决于ΔT：中气秋分在 0192-09-22 23:58:32，距月首的午夜 88 秒，不足该年ΔT的不确定度 212 秒");
  EXPECT_EQ(MonthStartDoubtShortText(term), "秋分距午夜88秒");
}

// The text and the number JSON gives say the same: tenths under 10 s,
// whole seconds from 10 s.
TEST(MonthStartDoubtText, UncertaintySeconds) {
  struct Row {
    double seconds;
    const char* text;
    double number;
  } const rows[] = {
      {0.1, "0.1", 0.1}, {1.0, "1", 1.0}, {5.33, "5.3", 5.3}, {9.96, "10", 10.0},
      {13.4, "13", 13.0}, {46.03, "46", 46.0}, {60.0, "60", 60.0}, {211.84, "212", 212.0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(UncertaintySecondsText(r.seconds), r.text) << r.seconds;
    EXPECT_DOUBLE_EQ(RoundedUncertaintySeconds(r.seconds), r.number) << r.seconds;
  }
}

}  // namespace
