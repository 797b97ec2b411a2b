// The committed event table against a fresh computation, the short lunar
// theory against the full one, and the compiled-in Delta T.
#include <gtest/gtest.h>

#include <cstdlib>

#include "lunar_service/delta_t.h"
#include "lunar_service/event_table.h"
#include "lunar_service/year_events.h"

namespace {

// Recomputing a year with the full theory takes about 0.05 s; a handful of
// years spread over the table, its ends and the years the published facts
// come from.
TEST(EventTable, CommittedTableEqualsFreshComputation) {
  ASSERT_EQ(kEventTableFirstYear, 1800);
  ASSERT_EQ(kEventTableLastYear, 2200);
  for (int year : {1800, 1881, 1951, 2033, 2057, 2200}) {
    YearEvents table;
    ASSERT_TRUE(TabulatedYearEvents(year, table)) << year;
    const YearEvents fresh = ComputeYearEvents(year, MoonTheory::kFull);
    for (int k = 0; k < kTermCount; ++k)
      EXPECT_LE(std::llabs(table.term[k] - fresh.term[k]), 1) << year << " term " << k + 1;
    ASSERT_EQ(table.newMoonCount, fresh.newMoonCount) << year;
    for (int i = 0; i < table.newMoonCount; ++i)
      EXPECT_LE(std::llabs(table.newMoon[i] - fresh.newMoon[i]), 1) << year << " new moon " << i;
  }
  YearEvents outside;
  EXPECT_FALSE(TabulatedYearEvents(1799, outside));
  EXPECT_FALSE(TabulatedYearEvents(2201, outside));
}

// Every year of the table holds 12 or 13 new moons, 29.2 to 29.9 days apart,
// and its terms in order.
TEST(EventTable, EveryYearIsWellFormed) {
  LocalSeconds lastNewMoon = 0;
  for (int year = kEventTableFirstYear; year <= kEventTableLastYear; ++year) {
    YearEvents e;
    ASSERT_TRUE(TabulatedYearEvents(year, e));
    ASSERT_TRUE(e.newMoonCount == 12 || e.newMoonCount == 13) << year;
    for (int i = 0; i < e.newMoonCount; ++i) {
      if (lastNewMoon != 0) {
        const double gap = (e.newMoon[i] - lastNewMoon) / 86400.0;
        ASSERT_GT(gap, 29.2) << year;
        ASSERT_LT(gap, 29.9) << year;
      }
      lastNewMoon = e.newMoon[i];
    }
    ASSERT_LT(e.term[22], e.term[23]) << year;
    ASSERT_LT(e.term[23], e.term[0]) << year;
    for (int k = 1; k < kTermCount - 2; ++k) ASSERT_LT(e.term[k - 1], e.term[k]) << year;
  }
}

// Outside the table the short theory (eraMoon98) places new moons within
// half a minute of the full one; checked where both can be computed.
TEST(EventTable, ShortTheoryStaysNearTheFullOne) {
  for (int year : {1800, 2200}) {
    YearEvents table;
    ASSERT_TRUE(TabulatedYearEvents(year, table));
    const YearEvents shortTheory = ComputeYearEvents(year, MoonTheory::kShort);
    ASSERT_EQ(table.newMoonCount, shortTheory.newMoonCount);
    for (int i = 0; i < table.newMoonCount; ++i)
      EXPECT_LE(std::llabs(table.newMoon[i] - shortTheory.newMoon[i]), 30) << year;
  }
}

TEST(DeltaT, CompiledInValuesAndTheirExtension) {
  EXPECT_DOUBLE_EQ(DeltaTSeconds(2000.5), 63.97);
  EXPECT_DOUBLE_EQ(DeltaTSeconds(1900.5), -1.40);
  EXPECT_NEAR(DeltaTSeconds(2025.0), (68.95 + DeltaTSeconds(2024.5)) / 2, 1e-9);
  // The parabola joins the last value and grows from there.
  EXPECT_NEAR(DeltaTSeconds(2150.5), 122.0, 1e-9);
  EXPECT_NEAR(DeltaTSeconds(2150.6), 122.0, 0.3);
  EXPECT_GT(DeltaTSeconds(5000.0), DeltaTSeconds(3000.0));
  EXPECT_NEAR(DeltaTSeconds(-499.5), 16761.20, 1e-9);
  EXPECT_GT(DeltaTSeconds(-1000.0), 16761.20);
}

}  // namespace
