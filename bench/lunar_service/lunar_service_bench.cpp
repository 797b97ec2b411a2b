// Speed of the lunar calendar service.
//
// - BM_GridFieldsAllDays: every field a grid cell needs (lunar label, day
//   pair, day officer) for every day 1881-01-30..2060-12-31 (goal: < 0.1 s).
// - BM_AlmanacAllDays: the almanac page of every day 1881-01-01..2060-12-31
//   (DescribeAlmanac: clash, 纳音, mansion, spirits, taboos, directions,
//   pentad, 梅雨, the twelve hours and the book's guidance, 宜 忌 吉神 凶煞
//   九星 旬空, read from each Gregorian month's days worked out once; goal:
//   < 30 ms), beside the grid's.
// - BM_DescribeDayAllDays, BM_DescribeAlmanacAllDays: DescribeDay and
//   DescribeAlmanac alone over every day 1881-01-30..2060-12-31, the same
//   days for both (goals: < 7 ms and < 20 ms).
// - BM_DescribeDayInFullAllDays: DescribeDayInFull over the same days, what
//   an export reads of each (the moon phase, 三伏/数九 and the doubt of a
//   month's start besides).
// - BM_DescribeDayAllDaysFirstPass, BM_DescribeDayInFullAllDaysFirstPass:
//   the same passes as each day's first description in a process (what the
//   export, the first month drawn and `qorvel-cal day` pay): the day sheets
//   are forgotten before each iteration, outside the time measured. The
//   lunar service's caches of the years 1881..2060 stay warm; they are
//   filled from the compiled-in tables.
// - BM_FirstCallInNewYear: the first call in a year never asked for before,
//   anywhere outside 1800..2200 (goal: < 1 ms). Each iteration takes a year
//   four away from the last, so no neighbour's events are cached; the call
//   asks for 31 December, the worst case, whose lunar month needs the events
//   of four years, read from the committed table of the short theory.
// - BM_MoonPhasesOfYearCold: a whole year's moon phases, the first call in a
//   year never asked for before outside 1800..2200 (goal: < 1 ms). Each
//   iteration takes the next year from 2300 on; its new moons and other
//   phases are read from the committed table of the short theory.
// - BM_MoonPhasesOfYearComputed: what the same year's phases cost to
//   compute with the short theory, as the run time still does for the
//   years 97..99 and 10000..10002 and as tools/short_theory_events does for
//   every year it writes.
// - BM_MoonPhasesOfYearTabulated: the same in a year of the tables.
// - BM_MoonPhaseOfDayAllDays, BM_FolkPeriodOfDayAllDays: the phase and the
//   伏/九 period of every day 1881-01-30..2060-12-31, as a day description
//   asks for them.
// - The single operations on warm caches, and one year of the full lunar
//   theory as the generator of the event table computes it.
#include <benchmark/benchmark.h>

#include <string>

#include "core/date_arithmetic.h"
#include "lunar_service/folk_periods.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"
#include "lunar_service/year_events.h"

#include "almanac/day_almanac.h"
#include "almanac/day_description.h"
#include "almanac/day_sheet.h"
#include "core/lunar_year_table.h"

// Every field of the grid's cells (the description of each day: lower line,
// pairs, officer, advice) over the whole lunar year table.
static void BM_GridFieldsAllDays(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
      const DayDescription day = DescribeDay(d);
      bytes += day.lowerLine.size() + day.dayPair.size() + day.officer.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["days"] = kLunarTableLast - kLunarTableFirst + 1;
}
BENCHMARK(BM_GridFieldsAllDays)->Unit(benchmark::kMillisecond);

static void BM_AlmanacAllDays(benchmark::State& state) {
  const DateValue first = MakeDate(1881, 1, 1, 0, 0, 0), last = MakeDate(2060, 12, 31, 0, 0, 0);
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (DateValue d = first; d <= last; d += 1) {
      const DayAlmanac a = DescribeAlmanac(d);
      bytes += a.clashText.size() + a.mansionText.size() + a.hours[11].clash.size() + a.guidance.suitable.size() +
               a.guidance.badSpirits.size() + a.guidance.xunKong.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["days"] = last - first + 1;
}
BENCHMARK(BM_AlmanacAllDays)->Unit(benchmark::kMillisecond);

// Every table day through Describe; with firstPass, each pass starts with
// no day sheet worked out (the forgetting is not timed).
template <DayDescription (*Describe)(DateValue), bool firstPass>
static void DescribeAllDays(benchmark::State& state) {
  for (auto _ : state) {
    if (firstPass) {
      state.PauseTiming();
      ForgetDaySheets();
      state.ResumeTiming();
    }
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
      DayDescription day = Describe(d);
      benchmark::DoNotOptimize(day);
    }
  }
  state.counters["days"] = kLunarTableLast - kLunarTableFirst + 1;
}

// DescribeDay by the grid's default count of the officers.
static DayDescription DescribeDefaultDay(DateValue day) { return DescribeDay(day); }

static void BM_DescribeDayAllDays(benchmark::State& state) { DescribeAllDays<DescribeDefaultDay, false>(state); }
BENCHMARK(BM_DescribeDayAllDays)->Unit(benchmark::kMillisecond);

static void BM_DescribeDayInFullAllDays(benchmark::State& state) { DescribeAllDays<DescribeDayInFull, false>(state); }
BENCHMARK(BM_DescribeDayInFullAllDays)->Unit(benchmark::kMillisecond);

static void BM_DescribeDayAllDaysFirstPass(benchmark::State& state) { DescribeAllDays<DescribeDefaultDay, true>(state); }
BENCHMARK(BM_DescribeDayAllDaysFirstPass)->Unit(benchmark::kMillisecond);

static void BM_DescribeDayInFullAllDaysFirstPass(benchmark::State& state) {
  DescribeAllDays<DescribeDayInFull, true>(state);
}
BENCHMARK(BM_DescribeDayInFullAllDaysFirstPass)->Unit(benchmark::kMillisecond);

static void BM_DescribeAlmanacAllDays(benchmark::State& state) {
  for (auto _ : state) {
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
      DayAlmanac a = DescribeAlmanac(d);
      benchmark::DoNotOptimize(a);
    }
  }
  state.counters["days"] = kLunarTableLast - kLunarTableFirst + 1;
}
BENCHMARK(BM_DescribeAlmanacAllDays)->Unit(benchmark::kMillisecond);

// The service calls behind the same fields, without the core's texts: the
// term name of each day's lunar date, the day pair, and the month pair,
// term moment and day pair that the officer rule asks for.
static void BM_GridServiceCallsAllDays(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    std::string pair;
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
      const LunarDate l = SolarToLunar(d);
      bytes += SolarTermName(l.year, l.month, l.day, l.leap).size();
      SexagenaryParts(d, nullptr, nullptr, &pair, nullptr);
      bytes += pair.size();
      SexagenaryParts(d, nullptr, &pair, nullptr, nullptr);
      bytes += pair.size();
      bytes += SolarTermMoment(YearOf(d), MonthOf(d) == 1 ? 23 : 2 * MonthOf(d) - 3).has_value();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["days"] = kLunarTableLast - kLunarTableFirst + 1;
}
BENCHMARK(BM_GridServiceCallsAllDays)->Unit(benchmark::kMillisecond);

static void BM_FirstCallInNewYear(benchmark::State& state) {
  static int year = 102;
  for (auto _ : state) {
    if (year > 1795 && year < 2205) year = 2206;
    if (year > 9997) state.SkipWithError("ran out of fresh years");
    const LunarDate l = SolarToLunar(MakeDate(year, 12, 31, 0, 0, 0));
    benchmark::DoNotOptimize(l.day);
    year += 4;
  }
}
BENCHMARK(BM_FirstCallInNewYear)->Unit(benchmark::kMicrosecond)->Iterations(300);

static void BM_MoonPhasesOfYearCold(benchmark::State& state) {
  static int year = 2300;
  for (auto _ : state) {
    if (year > kLastYear) state.SkipWithError("ran out of fresh years");
    benchmark::DoNotOptimize(MoonPhasesOfYear(year).size());
    ++year;
  }
}
BENCHMARK(BM_MoonPhasesOfYearCold)->Unit(benchmark::kMicrosecond)->Iterations(300);

static void BM_MoonPhasesOfYearComputed(benchmark::State& state) {
  int year = 2300;
  for (auto _ : state) {
    for (int quarter = 0; quarter <= 3; ++quarter)
      benchmark::DoNotOptimize(ComputePhaseMoments(year, quarter, MoonTheory::kShort));
    ++year;
  }
}
BENCHMARK(BM_MoonPhasesOfYearComputed)->Unit(benchmark::kMillisecond)->Iterations(100);

static void BM_MoonPhasesOfYearTabulated(benchmark::State& state) {
  static int year = 1800;
  for (auto _ : state) {
    if (year > 2200) state.SkipWithError("ran out of fresh years");
    benchmark::DoNotOptimize(MoonPhasesOfYear(year).size());
    ++year;
  }
}
BENCHMARK(BM_MoonPhasesOfYearTabulated)->Unit(benchmark::kMicrosecond)->Iterations(300);

static void BM_MoonPhaseOfDayAllDays(benchmark::State& state) {
  for (auto _ : state) {
    int phases = 0;
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1)
      phases += MoonPhaseOfDay(d).has_value();
    benchmark::DoNotOptimize(phases);
  }
  state.counters["days"] = kLunarTableLast - kLunarTableFirst + 1;
}
BENCHMARK(BM_MoonPhaseOfDayAllDays)->Unit(benchmark::kMillisecond);

static void BM_FolkPeriodOfDayAllDays(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
      const std::optional<FolkPeriodDay> f = FolkPeriodOfDay(d);
      if (f) bytes += f->text.size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["days"] = kLunarTableLast - kLunarTableFirst + 1;
}
BENCHMARK(BM_FolkPeriodOfDayAllDays)->Unit(benchmark::kMillisecond);

static void BM_SolarToLunarWarm(benchmark::State& state) {
  DateValue d = kLunarTableFirst;
  for (auto _ : state) {
    const LunarDate l = SolarToLunar(d);
    benchmark::DoNotOptimize(l.day);
    d = d < kLunarTableLast ? d + 1 : kLunarTableFirst;
  }
}
BENCHMARK(BM_SolarToLunarWarm);

static void BM_SexagenaryPartsWarm(benchmark::State& state) {
  DateValue d = kLunarTableFirst + 0.4;
  std::string y, m, day, h;
  for (auto _ : state) {
    SexagenaryParts(d, &y, &m, &day, &h);
    benchmark::DoNotOptimize(h);
    d = d < kLunarTableLast ? d + 1 : kLunarTableFirst + 0.4;
  }
}
BENCHMARK(BM_SexagenaryPartsWarm);

static void BM_FullTheoryYear(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ComputeYearEvents(2057, MoonTheory::kFull));
}
BENCHMARK(BM_FullTheoryYear)->Unit(benchmark::kMillisecond)->Iterations(3);
