// DescribeGuidance; see day_guidance.h.
#include "almanac/day_guidance.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "almanac/nine_stars.h"
#include "almanac/shensha_day.h"
#include "almanac/xun_kong.h"
#include "core/date_arithmetic.h"
#include "core/date_conversions.h"
#include "core/date_value.h"
#include "lunar_service/cycle_texts.h"

namespace {

// The lists of one month, pair and set of marks.
struct GuidanceLists {
  ShenShaSet spirits;
  ActivityVerdicts verdicts;
  std::vector<std::string_view> suitable, unsuitable, goodSpirits, badSpirits;
};

std::unique_ptr<GuidanceLists> MakeLists(int month, int pair, std::uint64_t marks) {
  auto lists = std::make_unique<GuidanceLists>();
  lists->spirits = ShenShaOfKey(month, pair, marks);
  lists->verdicts = JudgeActivities(month, pair, lists->spirits);
  const ActivityVerdicts& v = lists->verdicts;
  const auto activities = Activities();
  for (int a = 0; a < kActivityCount; ++a) {
    const std::string_view name = activities[static_cast<std::size_t>(a)].name;
    if (v.suitable[static_cast<std::size_t>(a)]) lists->suitable.push_back(name);
    if (v.unsuitable[static_cast<std::size_t>(a)] && !v.nothingSuitable) lists->unsuitable.push_back(name);
  }
  if (v.restNotNoted && !lists->suitable.empty()) lists->suitable.push_back("馀事勿取");
  if (v.nothingSuitable) lists->unsuitable.push_back("诸事不宜");
  const auto rules = ShenShaRules();
  ForEachShenSha(lists->spirits, [&](int id) {
    const ShenShaRule& rule = rules[static_cast<std::size_t>(id)];
    if (rule.kind == ShenShaKind::kGood) lists->goodSpirits.push_back(rule.name);
    if (rule.kind == ShenShaKind::kBad) lists->badSpirits.push_back(rule.name);
  });
  return lists;
}

const GuidanceLists& ListsOf(int month, int pair, std::uint64_t marks) {
  static std::unordered_map<std::uint64_t, std::unique_ptr<GuidanceLists>> kept;
  const std::uint64_t key = static_cast<std::uint64_t>(month * 60 + pair) | marks << 10;
  auto& lists = kept[key];
  if (!lists) lists = MakeLists(month, pair, marks);
  return *lists;
}

struct FixedTexts {
  std::string nineStars[9][9];
  std::string xunKong[60];
};

const FixedTexts& Fixed() {
  static const FixedTexts fixed = [] {
    FixedTexts f;
    for (int y = 0; y < 9; ++y)
      for (int m = 0; m < 9; ++m)
        f.nineStars[y][m] = "年" + std::string(kNineStarNames[y]) + " 月" + std::string(kNineStarNames[m]);
    for (int p = 0; p < 60; ++p) {
      const auto branches = XunKong(p);
      f.xunKong[p] = std::string(kBranches[branches[0]]) + std::string(kBranches[branches[1]]);
    }
    return f;
  }();
  return fixed;
}

// A Gregorian month's days: each day's lists, pair and stars.
struct GuidanceSheet {
  std::array<const GuidanceLists*, 31> lists{};
  std::array<std::uint8_t, 31> pair{}, officer{}, yearStar{}, monthStar{};
};

std::unique_ptr<GuidanceSheet> MakeSheet(int firstDay, int days) {
  auto sheet = std::make_unique<GuidanceSheet>();
  for (int i = 0; i < days; ++i) {
    const ShenShaDay day = ShenShaDayOf(firstDay + i);
    const auto at = static_cast<std::size_t>(i);
    sheet->lists[at] = &ListsOf(day.month, day.pair, ShenShaDayMarks(day));
    sheet->pair[at] = static_cast<std::uint8_t>(day.pair);
    sheet->officer[at] = static_cast<std::uint8_t>(day.Officer());
    sheet->yearStar[at] = static_cast<std::uint8_t>(YearStar(day.solarYear));
    sheet->monthStar[at] = static_cast<std::uint8_t>(MonthStar(day.solarYear, day.month));
  }
  return sheet;
}

}  // namespace

DayGuidance DescribeGuidance(int dayNumber) {
  const int d = std::clamp(dayNumber, static_cast<int>(kFirstDate), static_cast<int>(kLastDate));
  const std::chrono::year_month_day ymd{SysDaysOfDayNumber(d)};
  const int year = static_cast<int>(ymd.year());
  const int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  const int firstDay = DayNumberOfDate(year, month, 1);
  const int monthKey = year * 12 + month - 1;
  // The month asked for last is asked for again at once, most often.
  static std::unordered_map<int, std::unique_ptr<GuidanceSheet>> sheets;
  static int lastKey = -1;
  static const GuidanceSheet* last = nullptr;
  if (monthKey != lastKey) {
    auto& sheet = sheets[monthKey];
    if (!sheet) sheet = MakeSheet(firstDay, DaysInMonth(year, month));
    last = sheet.get();
    lastKey = monthKey;
  }
  const auto at = static_cast<std::size_t>(d - firstDay);
  const GuidanceLists& lists = *last->lists[at];
  DayGuidance g;
  g.suitable = lists.suitable;
  g.unsuitable = lists.unsuitable;
  g.goodSpirits = lists.goodSpirits;
  g.badSpirits = lists.badSpirits;
  g.officer = last->officer[at];
  g.yearStar = last->yearStar[at];
  g.monthStar = last->monthStar[at];
  g.nineStars = Fixed().nineStars[g.yearStar - 1][g.monthStar - 1];
  g.xunKong = Fixed().xunKong[last->pair[at]];
  g.verdicts = &lists.verdicts;
  g.spirits = &lists.spirits;
  return g;
}

std::string JoinedWords(std::span<const std::string_view> words) {
  std::string text;
  for (const std::string_view word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}
