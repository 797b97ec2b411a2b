// `qorvel-cal ics --anniversaries`: 1,000 anniversaries (lunar dates of
// every month, leap months and day 30 among them, some Gregorian) over 100
// years as one iCalendar file. Target: under 0.5 s. The cold run also pays
// for the lunar service's first years.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "cli/ics_file.h"

namespace {

std::vector<Anniversary> ThousandAnniversaries() {
  std::vector<Anniversary> list;
  for (int i = 0; i < 1000; ++i) {
    Anniversary a;
    a.date = i % 10 == 9 ? AnniversaryDate{AnniversaryCalendar::Gregorian, i % 12 + 1, i % 28 + 1, false}
                         : AnniversaryDate{AnniversaryCalendar::Lunar, i % 12 + 1, i % 30 + 1, i % 7 == 0};
    a.firstYear = i % 3 == 0 ? 0 : 1930 + i % 90;
    a.name = "纪念日" + std::to_string(i) + (i % 2 == 0 ? "生日" : "");
    list.push_back(a);
  }
  return list;
}

void ExportAnniversaries(benchmark::State& state) {
  const std::vector<Anniversary> list = ThousandAnniversaries();
  const ScriptConverter simplified(Script::Simplified);
  for (auto _ : state) {
    const std::string ics = IcsCalendar(0, 1136073600, simplified, IcsAnniversaries{&list, 2001, 2100, 3});
    benchmark::DoNotOptimize(ics.data());
    state.counters["bytes"] = static_cast<double>(ics.size());
  }
}
BENCHMARK(ExportAnniversaries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
