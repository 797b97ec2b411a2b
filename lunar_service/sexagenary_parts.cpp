// SexagenaryParts: the stem-branch pairs of year, month, day and hour of a
// moment.
//
// Given:    moment  any DateValue (Beijing time); clamped into 0100-01-01
//                   00:00 .. 9999-12-31 23:59:59, taken to the second
// Returns:  yearPair, monthPair, dayPair, hourPair: two characters each,
//           stem then branch; any of them may be null
// Notes:    The year pair changes at the lunar new year (正月初一 00:00), the
//           month pair at the moment of each odd-numbered term, the day pair
//           at midnight (1949-10-01 was a 甲子 day). The hour pair takes its
//           branch from the double hour (23:00-00:59 子, 01:00-02:59 丑 ...)
//           and its stem from the day's stem, where 23:00-23:59 already
//           uses the next day's stem.
#include <algorithm>
#include <optional>

#include "core/date_conversions.h"
#include "lunar_service/day_pairs.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/day_cycle.h"
#include "lunar_service/local_time.h"
#include "lunar_service/lunar_months.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/year_events_cache.h"

namespace {

// 1984 was a 甲子 year; its 寅 month (from 立春) was 丙寅, place 2.
constexpr int kJiaziYear = 1984;
constexpr int kFirstMonthOf1984 = 2;

// The month pair's place in the cycle at a moment. The solar month changes
// at the moment of each odd-numbered term: 1 立春 opens the 寅 month of solar
// year Y, 3 惊蛰 the 卯 month, ... 21 大雪 the 子 month, and 23 小寒 of
// January of Y + 1 the 丑 month, the last of solar year Y.
// The openings of the solar months around a Gregorian year, in time order.
struct MonthOpenings {
  struct Opening {
    LocalSeconds at;
    int month;
  };
  int year = 0;
  Opening opening[14];
  int count = 0;

  explicit MonthOpenings(int y) : year(y) {
    const YearEvents& before = EventsOfYear(year - 1);
    const YearEvents& current = EventsOfYear(year);
    const YearEvents& after = EventsOfYear(year + 1);
    // The months counted from the 寅 month of the solar year `year`, for
    // the odd terms in time order.
    opening[count++] = {before.term[20], -2};  // 大雪 of the year before: its 子 month
    opening[count++] = {current.term[22], -1};  // 小寒 of January: the 丑 month
    for (int k = 1; k <= 21; k += 2) opening[count++] = {current.term[k - 1], (k - 1) / 2};
    opening[count++] = {after.term[22], 11};  // 小寒 of next January (in December near 9999)
  }

  // The number of openings at or before a moment, counting on from
  // `passed` (the openings are in time order: a caller stepping through the
  // year passes its last count).
  int PassedBy(LocalSeconds moment, int passed = 0) const {
    while (passed < count && moment >= opening[passed].at) ++passed;
    return passed;
  }

  // The month pair's place (unreduced) once `passed` openings are passed.
  long long CycleOfPassed(int passed) const {
    const int month = opening[passed > 0 ? passed - 1 : 0].month;
    return 12LL * (year - kJiaziYear) + month + kFirstMonthOf1984;
  }

  // The month pair's place (unreduced) at a moment of the year.
  long long CycleAt(LocalSeconds moment) const { return CycleOfPassed(PassedBy(moment)); }
};

long long MonthCycle(LocalSeconds moment) {
  return MonthOpenings(YearOfDayNumber(DayNumberOfSeconds(moment))).CycleAt(moment);
}

}  // namespace

DayPairPlaces PairPlacesOfDay(int dayNumber) {
  const LocalSeconds midnight = static_cast<LocalSeconds>(dayNumber) * kSecondsPerDay;
  return {CycleIndex(LunarYearOfDay(dayNumber) - kJiaziYear, 60), CycleIndex(MonthCycle(midnight), 60),
          CycleIndex(dayNumber - kJiaziDay, 60)};
}

void PairPlacesOfDays(int firstDay, std::span<DayPairPlaces> places) {
  if (places.empty()) return;
  int year = YearOfDayNumber(firstDay);
  std::optional<MonthOpenings> openings(std::in_place, year);
  int nextYearStart = DayNumberOfDate(year + 1, 1, 1);
  int passed = -1;  // openings passed by the last midnight; -1 in a new year
  int monthPlace = 0;
  LunarMonthRef lunarMonth = LunarMonthOfDay(firstDay);
  int yearPlace = CycleIndex(lunarMonth.sui->LunarYearOf(lunarMonth.index) - kJiaziYear, 60);
  int dayPlace = CycleIndex(firstDay - kJiaziDay, 60);
  int dayNumber = firstDay;
  for (DayPairPlaces& p : places) {
    if (dayNumber >= nextYearStart) {
      openings.emplace(++year);
      nextYearStart = DayNumberOfDate(year + 1, 1, 1);
      passed = -1;
    }
    // A midnight passes the openings before it; the month is the last's.
    const LocalSeconds midnight = static_cast<LocalSeconds>(dayNumber) * kSecondsPerDay;
    const int nowPassed = openings->PassedBy(midnight, std::max(passed, 0));
    if (nowPassed != passed) {
      passed = nowPassed;
      monthPlace = CycleIndex(openings->CycleOfPassed(passed), 60);
    }
    // The year pair changes only where a lunar month starts.
    if (dayNumber >= lunarMonth.sui->start[lunarMonth.index + 1]) {
      lunarMonth = LunarMonthOfDay(dayNumber);
      yearPlace = CycleIndex(lunarMonth.sui->LunarYearOf(lunarMonth.index) - kJiaziYear, 60);
    }
    p = {yearPlace, monthPlace, dayPlace};
    dayPlace = dayPlace == 59 ? 0 : dayPlace + 1;
    ++dayNumber;
  }
}

int MonthPairPlaceOfDay(int dayNumber) {
  return CycleIndex(MonthCycle(static_cast<LocalSeconds>(dayNumber) * kSecondsPerDay), 60);
}

MomentPairPlaces PairPlacesOfMoment(DateValue moment) {
  const LocalSeconds seconds = LocalSecondsOf(moment);
  const int day = DayNumberOfSeconds(seconds);
  const int hour = static_cast<int>((seconds - static_cast<LocalSeconds>(day) * kSecondsPerDay) / 3600);
  // Branch from the double hour (23:00-00:59 子, 01:00-02:59 丑 ...); stem
  // from the day's stem, where 23:00-23:59 already counts as the next day.
  const int branch = (hour + 1) / 2 % 12;
  const long long stemDay = day + (hour == 23 ? 1 : 0) - kJiaziDay;
  // The year pair changes at the lunar new year, 正月初一 00:00.
  return {CycleIndex(LunarYearOfDay(day) - kJiaziYear, 60), CycleIndex(MonthCycle(seconds), 60),
          CycleIndex(day - kJiaziDay, 60), CycleIndex(stemDay * 12 + branch, 60)};
}

void SexagenaryParts(DateValue moment, std::string* yearPair, std::string* monthPair,
                     std::string* dayPair, std::string* hourPair) {
  const MomentPairPlaces places = PairPlacesOfMoment(moment);
  if (yearPair) *yearPair = PairName(places.year);
  if (monthPair) *monthPair = PairName(places.month);
  if (dayPair) *dayPair = PairName(places.day);
  if (hourPair) *hourPair = PairName(places.hour);
}
