// What the holiday table adds to a start of the window or of qorvel-cal:
// building the compiled table, and loading it with a 1,000-line user file
// over it (the XDG folders otherwise empty). Target: under 1 ms together.
// And a region's year: its rule-made days worked out on the first question
// (the lunar and term days of the year), and a kept year asked again.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "holidays/compiled_holidays.h"
#include "holidays/holiday_calendar.h"
#include "holidays/holiday_files.h"

namespace {

namespace fs = std::filesystem;

void CompiledTable(benchmark::State& state) {
  for (auto _ : state) {
    HolidayTable table = BuildCompiledHolidayTable();
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(CompiledTable)->Unit(benchmark::kMicrosecond);

// A user's folder holding a holiday file of `lines` lines: consecutive days
// from 2030-01-01, 休 and 班 by turns, and an empty distribution folder.
struct DataFolders {
  fs::path root;
  std::string home, dirs;

  explicit DataFolders(int lines) {
    root = fs::temp_directory_path() / ("qorvel-holidays-bench-" + std::to_string(::getpid()));
    fs::create_directories(root / "home" / "qorvel");
    fs::create_directories(root / "dist");
    home = (root / "home").string();
    dirs = (root / "dist").string();
    std::ofstream file(root / "home" / "qorvel" / "holidays.tsv");
    file << "# a user's holiday file\ndate\tstatus\tholiday\n";
    using namespace std::chrono;
    sys_days day = year{2030} / 1 / 1;
    for (int i = 0; i < lines; ++i, day += days{1}) {
      const year_month_day ymd{day};
      char date[16];
      std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
      file << date << (i % 2 == 0 ? "\t休\t国庆节\n" : "\t班\t国庆节\n");
    }
  }
  ~DataFolders() { fs::remove_all(root); }
};

void LoadWithoutFiles(benchmark::State& state) {
  const DataFolders folders(0);
  for (auto _ : state) {
    LoadedHolidays loaded = LoadHolidays({folders.dirs.c_str(), folders.dirs.c_str(), nullptr});
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(LoadWithoutFiles)->Unit(benchmark::kMicrosecond);

void LoadWithUserFile(benchmark::State& state) {
  const DataFolders folders(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    LoadedHolidays loaded = LoadHolidays({folders.home.c_str(), folders.dirs.c_str(), nullptr});
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(LoadWithUserFile)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A fresh calendar each time, so every question works the year out.
void RegionYearWorkedOut(benchmark::State& state) {
  const auto region = static_cast<Region>(state.range(0));
  const HolidayTable announced = BuildCompiledHolidayTable(region);
  int year = 1999;
  for (auto _ : state) {
    state.PauseTiming();
    HolidayCalendar calendar(region, announced);
    state.ResumeTiming();
    benchmark::DoNotOptimize(calendar.Find(year, 10, 1));
    year = year == 2060 ? 1999 : year + 1;
  }
  state.SetLabel(std::string(RegionCode(region)));
}
BENCHMARK(RegionYearWorkedOut)
    ->Arg(static_cast<int>(Region::HK))
    ->Arg(static_cast<int>(Region::TW))
    ->Arg(static_cast<int>(Region::SG))
    ->Unit(benchmark::kMicrosecond);

// Every day of a year that is already kept: what a face pays per day.
void RegionKeptYear(benchmark::State& state) {
  const HolidayCalendar calendar(Region::HK, BuildCompiledHolidayTable(Region::HK));
  calendar.Find(2026, 1, 1);
  for (auto _ : state) {
    int off = 0;
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 28; ++day) off += calendar.Find(2026, month, day) != nullptr;
    }
    benchmark::DoNotOptimize(off);
  }
}
BENCHMARK(RegionKeptYear)->Unit(benchmark::kMicrosecond);

}  // namespace
