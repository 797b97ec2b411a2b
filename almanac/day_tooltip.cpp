#include "almanac/day_tooltip.h"

#include "almanac/holiday_arrangement.h"
#include "core/lunar_texts.h"

std::vector<std::string> DayTooltipLines(const DayDescription& d, const DayTooltipParts& parts) {
  std::vector<std::string> lines;
  // The ISO week, with its year where that is not the day's (2021-01-03 lies
  // in week 53 of 2020).
  const std::string week = (d.isoWeek.year == d.year ? "" : std::to_string(d.isoWeek.year) + "年") + "第" +
                           std::to_string(d.isoWeek.week) + "周";
  lines.push_back(std::to_string(d.year) + "年" + std::to_string(d.month) + "月" + std::to_string(d.day) + "日 " +
                  std::string(d.weekdayName) + " " + week);
  if (d.inLunarTable) {
    const bool withPair = parts.lunarYear && !d.yearPair.empty();
    lines.push_back("农历" + (withPair ? std::string(d.yearPair) + "年" : std::string()) + LunarDateText(d.lunar));
  }

  std::string names;
  const auto add = [&names](std::string_view name) {
    if (!name.empty()) names += (names.empty() ? "" : "、") + std::string(name);
  };
  for (const std::string_view name : {d.lunarFestival, d.solarTermName, d.gregorianFestival}) add(name);
  if (parts.folkDays) {
    for (const FolkDay& folk : d.folkDays) add(folk.name);
  }
  if (!names.empty()) lines.push_back(std::move(names));

  for (const std::string& title : d.anniversaries) lines.push_back("纪念日：" + title);
  if (parts.holiday) {
    if (std::string holiday = HolidayLine(d.holiday, d.year); !holiday.empty()) lines.push_back(std::move(holiday));
  }
  return lines;
}
