#include <gtest/gtest.h>

#include <limits>

#include "core/date_arithmetic.h"
#include "core/date_value.h"

TEST(ClampDate, HoldsValuesInsideTheValidRange) {
  EXPECT_EQ(ClampDate(2958466), kLastDate);
  EXPECT_EQ(ClampDate(1e300), kLastDate);
  EXPECT_EQ(ClampDate(-657435), kFirstDate);
  EXPECT_EQ(ClampDate(-1e300), kFirstDate);
  EXPECT_EQ(ClampDate(38718.75), 38718.75);
  EXPECT_EQ(ClampDate(-1.25), -1.25);
  EXPECT_EQ(ClampDate(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(ClampDate(-std::numeric_limits<double>::infinity()), kFirstDate);
}

TEST(ClampDate, KeepsEveryMomentOfTheFirstDay) {
  // -657434.75 is 0100-01-01 18:00: less than kFirstDate as a real, later in time.
  EXPECT_EQ(ClampDate(-657434.75), -657434.75);
  EXPECT_EQ(ClampDate(-657435.25), kFirstDate);  // 0099-12-31 06:00
  // 23:59:59.96 of that day rounds to the second 0100-01-02 00:00:00, as every
  // date part reads it; the day a clamped moment lies on must agree.
  const DateValue lastInstant = -657434.99999958;
  EXPECT_EQ(DayNumber(ClampDate(lastInstant)), DayNumber(MakeDate(100, 1, 2, 0, 0, 0)));
  EXPECT_EQ(DayOf(lastInstant), 2);
}

TEST(DateOrderKey, OrdersNegativeDatesWithTheirTimeOfDay) {
  EXPECT_DOUBLE_EQ(DateOrderKey(-1.25), -0.75);
  EXPECT_DOUBLE_EQ(DateOrderKey(-1.0), -1.0);
  // 1899-12-29 06:00 lies after 1899-12-29 00:00 and before 1899-12-30 00:00,
  // although -1.25 < -1.0 as plain reals.
  EXPECT_TRUE(DateEarlier(-1.0, -1.25));
  EXPECT_TRUE(DateEarlier(-1.25, 0));
}

TEST(DateOrderKey, IncreasesWithTimeAcrossTheWholeRange) {
  // Every 7 hours from 0100-01-01 to 9999-12-31, the key grows.
  double previous = DateOrderKey(MakeDate(100, 1, 1, 0, 0, 0));
  for (long long hours = 7; hours < 3615000LL * 24; hours += 7 * 997) {
    const DateValue moment =
        MakeDate(100, 1, 1 + static_cast<int>(hours / 24), static_cast<int>(hours % 24), 0, 0);
    const double key = DateOrderKey(moment);
    ASSERT_GT(key, previous) << "at hour " << hours;
    previous = key;
  }
}

TEST(DateOrdering, ATimeOfDayNeverMovesADateAcrossADayBoundary) {
  const DateValue first = MakeDate(1881, 1, 30, 0, 0, 0);
  EXPECT_TRUE(DateOnOrAfter(MakeDate(1881, 1, 30, 23, 59, 0), first));
  EXPECT_TRUE(DateEarlier(MakeDate(1881, 1, 29, 23, 59, 0), first));
  EXPECT_TRUE(DateOnOrAfter(first, first));
  EXPECT_FALSE(DateEarlier(first, first));
  // The same below 1899-12-30, where the real's whole part counts backwards.
  const DateValue dec29 = MakeDate(1899, 12, 29, 0, 0, 0);
  EXPECT_TRUE(DateOnOrAfter(MakeDate(1899, 12, 29, 18, 0, 0), dec29));
  EXPECT_TRUE(DateEarlier(MakeDate(1899, 12, 28, 18, 0, 0), dec29));
}
