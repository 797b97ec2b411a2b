#include "almanac/upcoming_events.h"

#include <algorithm>

#include "almanac/day_description.h"
#include "almanac/holiday_arrangement.h"
#include "core/date_arithmetic.h"
#include "holidays/holiday_periods.h"
#include "holidays/holidays_in_force.h"

std::string DaysUntilText(int days) {
  if (days == 0) return "今天";
  if (days == 1) return "明天";
  return "还有" + std::to_string(days) + "天";
}

std::string MonthDayText(DateValue day) {
  return std::to_string(MonthOf(day)) + "月" + std::to_string(DayOf(day)) + "日";
}

std::string HolidayPeriodText(const std::string& name, DateValue first, DateValue last) {
  return name + " " + MonthDayText(first) + (DayNumber(last) == DayNumber(first) ? "" : "–" + MonthDayText(last)) +
         "，共" + std::to_string(DaysBetween(last, first) + 1) + "天";
}

std::vector<UpcomingEvent> UpcomingEvents(DateValue today, int days, std::size_t limit) {
  std::vector<UpcomingEvent> events;
  const DateValue first = MakeDate(YearOf(today), MonthOf(today), DayOf(today), 0, 0, 0);
  days = std::clamp(days, 0, kMostUpcomingDays);
  for (int offset = 0; offset <= days && events.size() < limit; ++offset) {
    const DateValue day = first + offset;
    if (DateEarlier(kLastDate, day)) break;
    const DayDescription d = DescribeLunarDay(day);
    auto add = [&](UpcomingKind kind, std::string_view name, std::string text, DateValue last) {
      events.push_back({kind, day, last, offset, std::string(name), std::move(text)});
    };
    for (const std::string& title : d.anniversaries) add(UpcomingKind::Anniversary, title, title, day);
    const HolidayArrangement& h = d.holiday;
    if (StartsHolidayPeriod(HolidaysInForce(), day)) {
      const DateValue last = HolidayPeriodEnd(HolidaysInForce(), day);
      add(UpcomingKind::HolidayPeriod, h.name, "放假：" + HolidayPeriodText(h.name, day, last), last);
    } else if (h.status == HolidayStatus::Work) {
      add(UpcomingKind::MakeUpDay, h.name, h.name + "调休上班（" + std::string(d.weekdayName) + "）", day);
    }
    // A festival that names the holiday period starting that day (国庆节,
    // 元旦) is said by the period's line.
    const bool periodStarts = !events.empty() && events.back().kind == UpcomingKind::HolidayPeriod &&
                              DayNumber(events.back().day) == DayNumber(day);
    for (const std::string_view* festival : {&d.lunarFestival, &d.gregorianFestival}) {
      if (festival->empty() || (periodStarts && events.back().name == *festival)) continue;
      add(UpcomingKind::Festival, *festival, std::string(*festival), day);
    }
    for (const FolkDay& folk : d.folkDays) {
      add(UpcomingKind::FolkDay, folk.name, std::string(folk.name), day);
    }
    if (d.solarTerm != 0) add(UpcomingKind::SolarTerm, d.solarTermName, std::string(d.solarTermName), day);
  }
  if (events.size() > limit) events.resize(limit);
  return events;
}
