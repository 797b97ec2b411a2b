// `qorvel-cal export 1881-01-30 2060-12-31` as TSV: every day of the lunar
// table (65,715 rows). Targets: under 0.3 s wall time for the whole run of
// the program in simplified script, under 0.5 s in traditional script
// (OpenCC). The first iteration pays for filling the service's caches;
// ExportWholeTableCold measures one such first run in a fresh process
// (run it alone with --benchmark_filter=Cold to see it).
#include <string>

#include <benchmark/benchmark.h>

#include "cli/export_table.h"

namespace {

const ScriptConverter kSimplified(Script::Simplified);

void ExportWholeTableCold(benchmark::State& state) {
  for (auto _ : state) {
    const std::string tsv = ExportTsv({1881, 1, 30}, {2060, 12, 31}, kSimplified);
    benchmark::DoNotOptimize(tsv.data());
    state.counters["bytes"] = static_cast<double>(tsv.size());
  }
}
BENCHMARK(ExportWholeTableCold)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportWholeTable(benchmark::State& state) {
  for (auto _ : state) {
    const std::string tsv = ExportTsv({1881, 1, 30}, {2060, 12, 31}, kSimplified);
    benchmark::DoNotOptimize(tsv.data());
  }
}
BENCHMARK(ExportWholeTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole table in traditional script, as one run of the program does it:
// OpenCC's configuration opened, then every text converted (each distinct
// text once).
void ExportWholeTableTraditional(benchmark::State& state) {
  for (auto _ : state) {
    const ScriptConverter traditional(Script::Traditional);
    const std::string tsv = ExportTsv({1881, 1, 30}, {2060, 12, 31}, traditional);
    benchmark::DoNotOptimize(tsv.data());
  }
}
BENCHMARK(ExportWholeTableTraditional)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
