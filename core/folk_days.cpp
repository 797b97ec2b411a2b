#include "core/folk_days.h"

namespace {

struct LunarFolkDay {
  int month, day;
  FolkDay folkDay;
};

// Folk days on fixed lunar dates, in the order they are listed.
constexpr LunarFolkDay kLunarFolkDays[] = {
    {3, 3, {"shangsi", "上巳节"}},     {7, 15, {"zhongyuan", "中元节"}},
    {10, 1, {"hanyi", "寒衣节"}},      {10, 15, {"xiayuan", "下元节"}},
    {12, 23, {"xiaonian", "小年"}},    {12, 24, {"xiaonian-south", "南方小年"}},
};

constexpr FolkDay kNewYearsEve{"chuxi", "除夕"};
constexpr FolkDay kColdFood{"hanshi", "寒食节"};

}  // namespace

std::vector<FolkDay> FolkDaysOf(const LunarDate& lunar, int monthLength, bool eveOfQingming) {
  std::vector<FolkDay> days;
  if (!lunar.leap) {
    for (const LunarFolkDay& f : kLunarFolkDays) {
      if (f.month == lunar.month && f.day == lunar.day) days.push_back(f.folkDay);
    }
    if (lunar.month == 12 && lunar.day == monthLength) days.push_back(kNewYearsEve);
  }
  if (eveOfQingming) days.push_back(kColdFood);
  return days;
}

std::string FolkDayNames(const std::vector<FolkDay>& days) {
  std::string names;
  for (const FolkDay& day : days) {
    if (!names.empty()) names += ' ';
    names += day.name;
  }
  return names;
}
