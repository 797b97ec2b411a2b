// The committed event and phase tables against a fresh computation, the
// short lunar theory against the full one, and the compiled-in Delta T.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "lunar_service/delta_t.h"
#include "lunar_service/event_table.h"
#include "lunar_service/moon_phase_table.h"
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

// The first quarters, full moons and last quarters: the same check on the
// phase table (about 0.15 s a year).
TEST(MoonPhaseTable, CommittedTableEqualsFreshComputation) {
  ASSERT_EQ(kPhaseTableFirstYear, kEventTableFirstYear);
  ASSERT_EQ(kPhaseTableLastYear, kEventTableLastYear);
  for (int year : {1800, 1951, 2057, 2200}) {
    for (int quarter = 1; quarter <= 3; ++quarter) {
      PhaseMoments table;
      ASSERT_TRUE(TabulatedPhaseMoments(year, quarter, table)) << year;
      const PhaseMoments fresh = ComputePhaseMoments(year, quarter, MoonTheory::kFull);
      ASSERT_EQ(table.count, fresh.count) << year << " quarter " << quarter;
      for (int i = 0; i < table.count; ++i)
        EXPECT_LE(std::llabs(table.moment[i] - fresh.moment[i]), 1)
            << year << " quarter " << quarter;
    }
  }
  PhaseMoments outside;
  EXPECT_FALSE(TabulatedPhaseMoments(1799, 1, outside));
  EXPECT_FALSE(TabulatedPhaseMoments(2201, 1, outside));
  EXPECT_FALSE(TabulatedPhaseMoments(2000, 0, outside));
  EXPECT_FALSE(TabulatedPhaseMoments(2000, 4, outside));
}

// Every phase of every year of the table, new moons included, in time
// order: 12 or 13 of each kind a year; the kinds follow each other 0, 1, 2,
// 3, 0 ... across the years too; each phase 6.4 to 8.4 days after the one
// before it (6.58 to 8.24 over the table) and 29.1 to 30.0 days after the
// one of its kind before (the quarters vary a little more than new and full
// moons: 29.18 to 29.93 days over the table).
TEST(MoonPhaseTable, EveryYearIsWellFormed) {
  struct Phase {
    LocalSeconds at;
    int quarter;
  };
  Phase previous{0, -1};
  LocalSeconds lastOfKind[4] = {};
  for (int year = kPhaseTableFirstYear; year <= kPhaseTableLastYear; ++year) {
    YearEvents events;
    ASSERT_TRUE(TabulatedYearEvents(year, events));
    std::vector<Phase> phases;
    for (int i = 0; i < events.newMoonCount; ++i) phases.push_back({events.newMoon[i], 0});
    for (int quarter = 1; quarter <= 3; ++quarter) {
      PhaseMoments p;
      ASSERT_TRUE(TabulatedPhaseMoments(year, quarter, p));
      ASSERT_TRUE(p.count == 12 || p.count == 13) << year << " quarter " << quarter;
      for (int i = 0; i < p.count; ++i) phases.push_back({p.moment[i], quarter});
    }
    std::sort(phases.begin(), phases.end(),
              [](const Phase& a, const Phase& b) { return a.at < b.at; });
    for (const Phase& p : phases) {
      if (previous.quarter >= 0) {
        ASSERT_EQ(p.quarter, (previous.quarter + 1) % 4) << year;
        const double gap = (p.at - previous.at) / 86400.0;
        ASSERT_GT(gap, 6.4) << year << " quarter " << p.quarter;
        ASSERT_LT(gap, 8.4) << year << " quarter " << p.quarter;
      }
      if (lastOfKind[p.quarter] != 0) {
        const double month = (p.at - lastOfKind[p.quarter]) / 86400.0;
        ASSERT_GT(month, 29.1) << year << " quarter " << p.quarter;
        ASSERT_LT(month, 30.0) << year << " quarter " << p.quarter;
      }
      lastOfKind[p.quarter] = p.at;
      previous = p;
    }
  }
}

// Outside the table the short theory places the quarters and full moons, as
// the new moons, within half a minute of the full one.
TEST(MoonPhaseTable, ShortTheoryStaysNearTheFullOne) {
  for (int year : {1800, 2200}) {
    for (int quarter = 1; quarter <= 3; ++quarter) {
      PhaseMoments table;
      ASSERT_TRUE(TabulatedPhaseMoments(year, quarter, table));
      const PhaseMoments shortTheory = ComputePhaseMoments(year, quarter, MoonTheory::kShort);
      ASSERT_EQ(table.count, shortTheory.count);
      for (int i = 0; i < table.count; ++i)
        EXPECT_LE(std::llabs(table.moment[i] - shortTheory.moment[i]), 30)
            << year << " quarter " << quarter;
    }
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
