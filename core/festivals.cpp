#include "core/festivals.h"

#include <algorithm>

#include "core/date_arithmetic.h"

namespace {

struct DayFestival {
  int month, day;
  std::string_view name;
};

// Lunar festivals, in the order they are tested.
constexpr DayFestival kLunarFestivals[] = {
    {1, 1, "春节"},   {1, 15, "元宵节"}, {2, 2, "二月二"}, {5, 5, "端午节"},
    {7, 7, "七巧节"}, {8, 15, "中秋节"}, {9, 9, "重阳节"}, {12, 8, "腊八节"},
};

// Gregorian festivals on fixed dates.
constexpr DayFestival kSolarFestivals[] = {
    {1, 1, "元旦"},    {2, 14, "情人节"}, {3, 8, "妇女节"},  {3, 12, "植树节"},
    {3, 15, "权益日"}, {4, 1, "愚人节"},  {5, 1, "劳动节"},  {5, 4, "青年节"},
    {6, 1, "儿童节"},  {7, 1, "建党日"},  {8, 1, "建军节"},  {9, 10, "教师节"},
    {10, 1, "国庆节"}, {10, 13, "少先队"}, {11, 1, "万圣节"}, {12, 25, "圣诞节"},
};

// Gregorian festivals on the Sunday inside a window of days (bounds
// exclusive): the second Sunday of May, the third of June, and the fourth
// Sunday (not Thursday) of November.
struct SundayFestival {
  int month, after, before;
  std::string_view name;
};
constexpr SundayFestival kSundayFestivals[] = {
    {5, 7, 15, "母亲节"},
    {6, 14, 22, "父亲节"},
    {11, 21, 29, "感恩节"},
};

constexpr int kSunday = 1;

}  // namespace

std::string_view LunarFestivalName(int lunarMonth, int lunarDay) {
  std::string_view name;
  for (const auto& f : kLunarFestivals) {
    if (f.month == lunarMonth && f.day == lunarDay) name = f.name;
  }
  return name;
}

std::string_view SolarFestivalName(DateValue date) {
  return SolarFestivalName(MonthOf(date), DayOf(date), WeekdayOf(date));
}

std::string_view SolarFestivalName(int month, int day, int weekday) {
  std::string_view name;
  for (const auto& f : kSolarFestivals) {
    if (f.month == month && f.day == day) name = f.name;
  }
  for (const auto& f : kSundayFestivals) {
    if (f.month == month && day > f.after && day < f.before && weekday == kSunday) name = f.name;
  }
  return name;
}

void SolarFestivalsOfMonth(int month, int firstWeekday, std::span<std::string_view> names) {
  std::fill(names.begin(), names.end(), std::string_view());
  const int days = static_cast<int>(names.size());
  // The same order as SolarFestivalName: a Sunday festival wins.
  for (const auto& f : kSolarFestivals) {
    if (f.month == month && f.day <= days) names[static_cast<std::size_t>(f.day - 1)] = f.name;
  }
  for (const auto& f : kSundayFestivals) {
    if (f.month != month) continue;
    for (int day = f.after + 1; day < f.before && day <= days; ++day) {
      if ((firstWeekday - 1 + day - 1) % 7 + 1 == kSunday) names[static_cast<std::size_t>(day - 1)] = f.name;
    }
  }
}
