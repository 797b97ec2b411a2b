// FolkPeriodOfDay: the 三伏 or 数九 period of a civil day.
//
// Given:    day  any DateValue (Beijing time); its time of day is not used
// Returns:  the period, the day within it and the almanac text; nothing for
//           a day in none, or outside 0100-01-01..9999-12-31
// Notes:    The rules are those of folk_periods.h. 中伏 always lasts 10 or
//           20 days: 立秋's day comes 44 to 48 days after 夏至's over the
//           whole range (the perihelion drifts), so the first 庚 day from
//           立秋 falls 5 to 27 days, hence 10 or 20, after the fourth from 夏至.
#include "lunar_service/folk_periods.h"

#include "core/date_conversions.h"
#include "lunar_service/civil_day.h"
#include "lunar_service/day_cycle.h"
#include "lunar_service/year_events_cache.h"

namespace {

constexpr int kGengStem = 6;  // 庚
constexpr int kSummerSolstice = 10;  // term 10, 夏至
constexpr int kAutumnBegins = 13;    // term 13, 立秋
constexpr int kWinterSolstice = 22;  // term 22, 冬至
constexpr int kFuDays = 10;          // 初伏 and 末伏
constexpr int kNineDays = 9;
constexpr int kNines = 9;

// The first 庚 day on or after a civil day.
int FirstGengDayFrom(int dayNumber) {
  return dayNumber + CycleIndex(kGengStem - DayStem(dayNumber), 10);
}

FolkPeriodDay Make(int period, int dayInPeriod) {
  FolkPeriodDay result;
  result.period = period;
  result.day = dayInPeriod;
  return result;
}

// The days that bound the periods of a Gregorian year's days.
struct FolkPeriodBounds {
  int year;
  int firstFu, middleFu, lastFu;
  int solsticeBefore, solstice;  // 冬至's days of the year before and of this one

  explicit FolkPeriodBounds(int y) : year(y) {
    const YearEvents& events = EventsOfYear(year);
    // 三伏: 初伏 from the third 庚 day counted from 夏至's day, 中伏 from
    // the fourth, 末伏 from the first counted from 立秋's day.
    const int firstGeng = FirstGengDayFrom(events.termDay[kSummerSolstice - 1]);
    firstFu = firstGeng + 20;
    middleFu = firstGeng + 30;
    lastFu = FirstGengDayFrom(events.termDay[kAutumnBegins - 1]);
    solsticeBefore = EventsOfYear(year - 1).termDay[kWinterSolstice - 1];
    solstice = events.termDay[kWinterSolstice - 1];
  }

  // The period of day d of the year, without its text.
  std::optional<FolkPeriodDay> PlaceOf(int d) const {
    if (d >= firstFu && d < middleFu) return Make(kFirstFu, d - firstFu + 1);
    if (d >= middleFu && d < lastFu) return Make(kMiddleFu, d - middleFu + 1);
    if (d >= lastFu && d < lastFu + kFuDays) return Make(kLastFu, d - lastFu + 1);
    // 数九: from 冬至 of this year, or (January to March) of the year before.
    for (const int from : {solsticeBefore, solstice}) {
      const int offset = d - from;
      if (offset >= 0 && offset < kNines * kNineDays)
        return Make(kFirstNine + offset / kNineDays, offset % kNineDays + 1);
    }
    return std::nullopt;
  }
};

}  // namespace

std::string FolkPeriodText(int period, int day) {
  return std::string(kFolkPeriodNames[period]) + "第" + std::to_string(day) + "天";
}

std::optional<FolkPeriodDay> FolkPeriodOfDay(DateValue day) {
  const std::optional<int> dayNumber = CivilDayInRange(day);
  if (!dayNumber) return std::nullopt;
  std::optional<FolkPeriodDay> place = FolkPeriodPlaceOfDay(*dayNumber);
  if (place) place->text = FolkPeriodText(place->period, place->day);
  return place;
}

std::optional<FolkPeriodDay> FolkPeriodPlaceOfDay(int d) {
  if (d < kFirstDate || d > kLastDate) return std::nullopt;
  return FolkPeriodBounds(YearOfDayNumber(d)).PlaceOf(d);
}

void FolkPeriodPlacesOfDays(int firstDay, std::span<std::optional<FolkPeriodDay>> places) {
  std::optional<FolkPeriodBounds> bounds;
  int nextYearStart = 0;  // the first day of the year after the bounds'
  int d = firstDay;
  for (std::optional<FolkPeriodDay>& place : places) {
    place.reset();
    if (d >= kFirstDate && d <= kLastDate) {
      if (!bounds || d >= nextYearStart) {
        const int year = YearOfDayNumber(d);
        bounds.emplace(year);
        nextYearStart = DayNumberOfDate(year + 1, 1, 1);
      }
      place = bounds->PlaceOf(d);
    }
    ++d;
  }
}
