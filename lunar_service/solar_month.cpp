// LatestTermOnOrBefore and SolarMonthOfDay; see solar_month.h.
#include "lunar_service/solar_month.h"

#include <algorithm>

#include "core/date_conversions.h"
#include "core/date_value.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/year_events_cache.h"

namespace {

constexpr int kSlightCold = 23;  // 小寒, the 节 of January: it opens the 丑 month
constexpr int kHeavySnow = 21;   // 大雪, the last 节 of a year's table: the 子 month

// LatestTermOfYear: the latest of a year's terms whose civil day is on or
// before d, 0 when d comes before them all. In time order a year's terms
// run 23 小寒, 24 大寒 (January), then 1 立春 .. 22 冬至.
int LatestTermOfYear(const YearEvents& events, int d) {
  const int* const days = events.termDay;
  if (d < days[kSlightCold - 1]) return 0;
  if (d < days[0]) return d < days[23] ? kSlightCold : 24;
  return static_cast<int>(std::upper_bound(days, days + 22, d) - days);
}

// A term and the Gregorian year whose table holds it.
struct TermOfYear {
  int term = 0;
  int year = 0;
};

// The latest term is in d's year, or in the year before (early January),
// or near 9999 in the year after (小寒 of a year may fall in the last days
// of December before it).
TermOfYear LatestTermOfDay(int d) {
  d = std::clamp(d, static_cast<int>(kFirstDate), static_cast<int>(kLastDate));
  const int year = YearOfDayNumber(d);
  if (d >= DayNumberOfDate(year, 12, 1)) {
    if (const int term = LatestTermOfYear(EventsOfYear(year + 1), d)) return {term, year + 1};
  }
  if (const int term = LatestTermOfYear(EventsOfYear(year), d)) return {term, year};
  return {LatestTermOfYear(EventsOfYear(year - 1), d), year - 1};
}

int TermDay(TermOfYear t) { return EventsOfYear(t.year).termDay[t.term - 1]; }

// The 节 after a 节, in time order: 立春 .. 大雪 of a year's table, then
// 小寒 of the next year's, which is followed by that year's 立春.
TermOfYear NextJie(TermOfYear jie) {
  if (jie.term == kHeavySnow) return {kSlightCold, jie.year + 1};
  if (jie.term == kSlightCold) return {1, jie.year};
  return {jie.term + 2, jie.year};
}

// The latest 节 on or before d. Terms alternate, so it is the latest term
// or the one before it, in the same year's table (24 大寒 follows 23 小寒,
// 2 雨水 follows 1 立春).
TermOfYear LatestJieOfDay(int d) {
  TermOfYear jie = LatestTermOfDay(d);
  if (jie.term % 2 == 0) --jie.term;
  return jie;
}

// The branch of the month a 节 opens: 1 立春 寅, 3 惊蛰 卯 .. 21 大雪 子, 23 小寒 丑.
int BranchOpenedBy(int jie) { return CycleIndex(2 + (jie - 1) / 2, 12); }

}  // namespace

TermOnDay LatestTermOnOrBefore(int dayNumber) {
  const TermOfYear latest = LatestTermOfDay(dayNumber);
  return {latest.term, TermDay(latest)};
}

SolarMonth SolarMonthOfDay(int dayNumber) {
  const TermOfYear jie = LatestJieOfDay(dayNumber);
  return {BranchOpenedBy(jie.term), jie.term, TermDay(jie), TermDay(NextJie(jie))};
}

int SolarMonthBranch(int dayNumber) { return BranchOpenedBy(LatestJieOfDay(dayNumber).term); }
