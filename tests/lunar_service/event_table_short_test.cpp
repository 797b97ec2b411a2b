// The committed table of the short lunar theory: sampled years against a
// fresh computation, every year of it read back whole, and the stream
// decoder's edges on a small stream made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/date_conversions.h"
#include "lunar_service/event_table.h"
#include "lunar_service/event_table_short.h"
#include "lunar_service/event_table_stream.h"
#include "lunar_service/year_events.h"

namespace {

// The table must hold exactly what the run-time computation gives, to the
// second, so that no output changes with it: this is what fails when the
// ephemeris code, Delta T or the search change and the table was not
// written again (tools/short_theory_events). Years at both ends of the
// table and of each of its spans, and some between; 2 to 4 ms each.
TEST(ShortTable, CommittedTableEqualsFreshComputation) {
  bool thirteenOfAPhase = false;
  for (int year : {100, 101, 555, 1234, 1799, 2201, 3150, 5000, 7777, 9998, 9999}) {
    YearEvents table;
    ASSERT_TRUE(ShortTableYearEvents(year, table)) << year;
    const YearEvents fresh = ComputeYearEvents(year, MoonTheory::kShort);
    for (int k = 0; k < kTermCount; ++k) {
      EXPECT_EQ(table.term[k], fresh.term[k]) << year << " term " << k + 1;
      EXPECT_EQ(table.termDay[k], fresh.termDay[k]) << year << " term " << k + 1;
    }
    ASSERT_EQ(table.newMoonCount, fresh.newMoonCount) << year;
    for (int i = 0; i < fresh.newMoonCount; ++i) {
      EXPECT_EQ(table.newMoon[i], fresh.newMoon[i]) << year << " new moon " << i;
      EXPECT_EQ(table.newMoonDay[i], fresh.newMoonDay[i]) << year << " new moon " << i;
    }
    for (int quarter = 0; quarter <= 3; ++quarter) {
      PhaseMoments phases;
      ASSERT_TRUE(ShortTablePhaseMoments(year, quarter, phases)) << year;
      const PhaseMoments computed = ComputePhaseMoments(year, quarter, MoonTheory::kShort);
      ASSERT_EQ(phases.count, computed.count) << year << " quarter " << quarter;
      for (int i = 0; i < computed.count; ++i) {
        EXPECT_EQ(phases.moment[i], computed.moment[i]) << year << " quarter " << quarter;
        EXPECT_EQ(phases.day[i], computed.day[i]) << year << " quarter " << quarter;
      }
      thirteenOfAPhase = thirteenOfAPhase || computed.count == 13;
    }
  }
  // Some sampled year holds 13 of a phase, the longest list a year reads.
  EXPECT_TRUE(thirteenOfAPhase);
}

// The table holds 100..1799 and 2201..9999 and nothing else: the full
// theory's years are left to its own table, and the years the service
// computes beyond 100..9999 to the run time.
TEST(ShortTable, HoldsTheYearsOutsideTheFullTheorysTable) {
  struct Case {
    int year;
    bool held;
  };
  for (const Case c : {Case{99, false}, Case{100, true}, Case{1799, true},
                       Case{kEventTableFirstYear, false}, Case{2000, false},
                       Case{kEventTableLastYear, false}, Case{2201, true}, Case{9999, true},
                       Case{10000, false}, Case{-5, false}}) {
    YearEvents events;
    PhaseMoments phases;
    EXPECT_EQ(ShortTableYearEvents(c.year, events), c.held) << c.year;
    EXPECT_EQ(ShortTablePhaseMoments(c.year, 2, phases), c.held) << c.year;
  }
  PhaseMoments phases;
  EXPECT_FALSE(ShortTablePhaseMoments(3000, -1, phases));
  EXPECT_FALSE(ShortTablePhaseMoments(3000, 4, phases));
}

// Every year of the table read back: 12 or 13 of each phase, each on a day
// of its year, 29.1 to 30.0 days after the one of its kind before it (across
// the years too, so a wrong key or a step lost at a key shows), the four
// kinds in turn; the terms in order within a year and a tropical year (give
// or take an hour) after the same term of the year before.
TEST(ShortTable, EveryYearReadsBackWellFormed) {
  for (int s = 0; s < kShortTableSpanCount; ++s) {
    const ShortTableSpan& span = kShortTableSpans[s];
    LocalSeconds lastOfKind[4] = {};
    YearEvents before;
    for (int year = span.firstYear; year <= span.lastYear; ++year) {
      YearEvents e;
      ASSERT_TRUE(ShortTableYearEvents(year, e));
      ASSERT_LT(e.term[22], e.term[23]) << year;
      ASSERT_LT(e.term[23], e.term[0]) << year;
      for (int k = 1; k < kTermCount - 2; ++k) ASSERT_LT(e.term[k - 1], e.term[k]) << year;
      if (year > span.firstYear) {
        for (int k = 0; k < kTermCount; ++k) {
          const double gap = (e.term[k] - before.term[k]) / 86400.0;
          ASSERT_NEAR(gap, 365.2422, 1 / 24.0) << year << " term " << k + 1;
        }
      }
      before = e;

      const int firstDay = DayNumberOfDate(year, 1, 1), endDay = DayNumberOfDate(year + 1, 1, 1);
      std::vector<std::pair<LocalSeconds, int>> all;  // {moment, quarter}
      for (int quarter = 0; quarter <= 3; ++quarter) {
        PhaseMoments p;
        ASSERT_TRUE(ShortTablePhaseMoments(year, quarter, p));
        ASSERT_TRUE(p.count == 12 || p.count == 13) << year << " quarter " << quarter;
        if (quarter == 0) {
          ASSERT_EQ(p.count, e.newMoonCount) << year;
          for (int i = 0; i < p.count; ++i) ASSERT_EQ(p.moment[i], e.newMoon[i]) << year;
        }
        for (int i = 0; i < p.count; ++i) {
          ASSERT_GE(p.day[i], firstDay) << year;
          ASSERT_LT(p.day[i], endDay) << year;
          ASSERT_EQ(p.day[i], DayNumberOfSeconds(p.moment[i])) << year;
          if (lastOfKind[quarter] != 0) {
            const double month = (p.moment[i] - lastOfKind[quarter]) / 86400.0;
            ASSERT_GT(month, 29.1) << year << " quarter " << quarter;
            ASSERT_LT(month, 30.0) << year << " quarter " << quarter;
          }
          lastOfKind[quarter] = p.moment[i];
          all.push_back({p.moment[i], quarter});
        }
      }
      // In time order the kinds follow each other 0, 1, 2, 3, 0 ...
      std::sort(all.begin(), all.end());
      for (size_t i = 1; i < all.size(); ++i)
        ASSERT_EQ(all[i].second, (all[i - 1].second + 1) % 4) << year;
    }
  }
}

// A stream of 150 moments made here, a day and a varying part apart: every
// moment read back (keys at 0, 64 and 128 and their neighbours among them),
// and spans of days at its ends, before it, after it, and fuller than the
// room given.
class SmallStream : public testing::Test {
 protected:
  void SetUp() override {
    LocalSeconds m = -3 * kSecondsPerDay + 100;  // before day 0: the floor of negative seconds
    for (int i = 0; i < 150; ++i) {
      if (i > 0) m += kSecondsPerDay - 4000 + (i * 7919) % 8000;  // steps of 0.95..1.05 days
      moments.push_back(m);
      if (i % kStreamKeyInterval == 0) keys.push_back(m);
    }
    LocalSeconds least = moments[1] - moments[0];
    for (size_t i = 2; i < moments.size(); ++i)
      least = std::min(least, moments[i] - moments[i - 1]);
    for (size_t i = 0; i < moments.size(); ++i)
      steps.push_back(i % kStreamKeyInterval == 0
                          ? 0
                          : static_cast<std::uint16_t>(moments[i] - moments[i - 1] - least));
    stream = {keys.data(), steps.data(), static_cast<int>(moments.size()), least};
  }

  // The moments whose days lie in [firstDay, endDay), as the decoder should find them.
  std::vector<LocalSeconds> Expected(int firstDay, int endDay, int capacity) const {
    std::vector<LocalSeconds> out;
    for (LocalSeconds m : moments)
      if (DayNumberOfSeconds(m) >= firstDay && DayNumberOfSeconds(m) < endDay &&
          static_cast<int>(out.size()) < capacity)
        out.push_back(m);
    return out;
  }

  std::vector<LocalSeconds> moments, keys;
  std::vector<std::uint16_t> steps;
  EventStream stream;
};

TEST_F(SmallStream, EveryMomentReadsBack) {
  for (int i = 0; i < stream.count; ++i) EXPECT_EQ(StreamMoment(stream, i), moments[i]) << i;
}

TEST_F(SmallStream, MomentsOfSpansOfDays) {
  const int first = DayNumberOfSeconds(moments.front()), last = DayNumberOfSeconds(moments.back());
  const int atKey = DayNumberOfSeconds(moments[kStreamKeyInterval]);
  struct Case {
    const char* name;
    int firstDay, endDay, capacity;
  };
  for (const Case c : {Case{"the whole stream", first - 10, last + 10, 200},
                       Case{"its first day", first, first + 1, 14},
                       Case{"its last day", last, last + 1, 14},
                       Case{"its first 20 days", first, first + 20, 30},
                       Case{"its last 20 days", last - 19, last + 1, 30},
                       Case{"days before it", first - 30, first, 14},
                       Case{"days after it", last + 1, last + 30, 14},
                       Case{"an empty span", first + 5, first + 5, 14},
                       Case{"days across the second key", atKey - 6, atKey + 6, 14},
                       Case{"from the second key's day", atKey, atKey + 9, 14},
                       Case{"up to the second key's day", atKey - 9, atKey, 14},
                       Case{"more moments than room", first, last + 1, 14}}) {
    std::vector<LocalSeconds> got(200);
    const int n = StreamMomentsOfDays(stream, c.firstDay, c.endDay, got.data(), c.capacity);
    got.resize(n);
    EXPECT_EQ(got, Expected(c.firstDay, c.endDay, c.capacity)) << c.name;
  }
}

}  // namespace
