// The printed pages in one process: the year page and the twelve month
// pages of 2026 laid out (printing/), and written as PDF (print_writer/).
// The whole `qorvel-cal print` is timed by bench/compare.sh against the
// floor of any program that writes a page with cairo and Pango. Targets for
// the whole process: the year page under 300 ms, the twelve months under 1 s.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "print_writer/page_writer.h"
#include "printing/month_page.h"
#include "printing/year_page.h"

namespace {

const ScriptConverter kSimplified(Script::Simplified);

void LayOutYear(benchmark::State& state) {
  for (auto _ : state) {
    const Page page = LayOutYearPage(2026, PageOptions{}, kSimplified);
    benchmark::DoNotOptimize(page.texts.data());
  }
}
BENCHMARK(LayOutYear)->Unit(benchmark::kMillisecond);

void LayOutTwelveMonths(benchmark::State& state) {
  for (auto _ : state) {
    for (int month = 1; month <= 12; ++month) {
      const Page page = LayOutMonthPage(2026, month, PageOptions{}, kSimplified);
      benchmark::DoNotOptimize(page.texts.data());
    }
  }
}
BENCHMARK(LayOutTwelveMonths)->Unit(benchmark::kMillisecond);

// The writing alone: the first iteration also opens cairo and Pango and
// starts fontconfig.
void WriteYearPdf(benchmark::State& state) {
  const std::vector<Page> pages{LayOutYearPage(2026, PageOptions{}, kSimplified)};
  for (auto _ : state) {
    const std::string pdf = WritePdf(pages);
    benchmark::DoNotOptimize(pdf.data());
    state.counters["bytes"] = static_cast<double>(pdf.size());
  }
}
BENCHMARK(WriteYearPdf)->Unit(benchmark::kMillisecond);

void WriteTwelveMonthsPdf(benchmark::State& state) {
  std::vector<Page> pages;
  for (int month = 1; month <= 12; ++month) pages.push_back(LayOutMonthPage(2026, month, PageOptions{}, kSimplified));
  for (auto _ : state) {
    const std::string pdf = WritePdf(pages);
    benchmark::DoNotOptimize(pdf.data());
    state.counters["bytes"] = static_cast<double>(pdf.size());
  }
}
BENCHMARK(WriteTwelveMonthsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
