// The grid's lunar lookups over the whole lunar year table: TableLunarDate and
// LunarDayName for every day 1881-01-30..2060-12-31 (65,715 days).
#include <benchmark/benchmark.h>

#include "core/date_value.h"
#include "core/lunar_texts.h"
#include "core/lunar_year_table.h"

static void BM_TableLunarDateWholeTable(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) {
      const TableLunarResult r = TableLunarDate(d);
      bytes += LunarDayName(r.date.day).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["days"] = kLunarTableLast - kLunarTableFirst + 1;
}
BENCHMARK(BM_TableLunarDateWholeTable)->Unit(benchmark::kMillisecond);

// The two halves of the above, to see where the time goes.
static void BM_TableLunarDateOnly(benchmark::State& state) {
  for (auto _ : state) {
    int sum = 0;
    for (DateValue d = kLunarTableFirst; d <= kLunarTableLast; d += 1) sum += TableLunarDate(d).date.day;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_TableLunarDateOnly)->Unit(benchmark::kMillisecond);

static void BM_LunarDayNameOnly(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t bytes = 0;
    for (int i = 0; i < 65715; ++i) bytes += LunarDayName(i % 30 + 1).size();
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_LunarDayNameOnly)->Unit(benchmark::kMillisecond);
