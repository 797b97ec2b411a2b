// ZodiacAnimal: the animal of the lunar year holding a date.
//
// Given:    date  any DateValue; its time of day is not used, a value outside
//                 0100-01-01..9999-12-31 is clamped into it
// Returns:  one of 鼠牛虎兔龙蛇马羊猴鸡狗猪
// Notes:    The animal changes with the year pair, at the lunar new year
//           (正月初一 00:00); 1984 was a year of the rat.
#include "core/date_arithmetic.h"
#include "lunar_service/cycle_texts.h"
#include "lunar_service/lunar_months.h"
#include "lunar_service/lunar_service.h"

std::string ZodiacAnimal(DateValue date) {
  constexpr int kRatYear = 1984;
  const int day = DayNumber(ClampDate(date));
  return std::string(kAnimals[CycleIndex(LunarYearOfDay(day) - kRatYear, 12)]);
}
