#include "almanac/upcoming_events.h"

#include <algorithm>

#include "almanac/day_description.h"
#include "anniversaries/anniversaries_in_force.h"
#include "anniversaries/anniversary_occurrences.h"
#include "core/date_arithmetic.h"
#include "core/lunar_texts.h"
#include "holidays/holiday_periods.h"
#include "holidays/holidays_in_force.h"

namespace {

// The anniversaries' occurrences, met day by day in date order: those of a
// Gregorian year are worked out when its first day is met.
class OccurrencesByDay {
 public:
  explicit OccurrencesByDay(const std::vector<Anniversary>& list) : list_(list) {}

  // The occurrences on `day`, a day after the one asked for before.
  template <typename F>
  void ForDay(DateValue day, F f) {
    if (list_.empty()) return;
    if (YearOf(day) != year_) {
      year_ = YearOf(day);
      occurrences_ = AnniversariesInYear(list_, year_);
      next_ = 0;
    }
    const int n = DayNumber(day);
    while (next_ < occurrences_.size() && DayNumber(occurrences_[next_].day) < n) ++next_;
    for (; next_ < occurrences_.size() && DayNumber(occurrences_[next_].day) == n; ++next_) {
      f(list_[occurrences_[next_].index], occurrences_[next_]);
    }
  }

 private:
  const std::vector<Anniversary>& list_;
  int year_ = 0;
  std::vector<AnniversaryOccurrence> occurrences_;
  std::size_t next_ = 0;
};

// AnniversaryText: the title, and for a lunar date the lunar date the day
// has (after the rules that move a missing leap month or 三十).
std::string AnniversaryText(const Anniversary& a, const AnniversaryOccurrence& o) {
  if (a.date.calendar != AnniversaryCalendar::Lunar) return o.title;
  // A full-width bracket carries its own space: no blank before it.
  return o.title + "（农历" + LunarDateText(o.fallsOn) + "）";
}

// ListEvents: ComingEvents, without the festivals that name a holiday period
// starting on their day when `periodSaysFestival`, stopping once a day has
// brought the list to `limit` events.
std::vector<UpcomingEvent> ListEvents(DateValue today, int days, const std::vector<Anniversary>& anniversaries,
                                      const HolidayCalendar& holidays, bool periodSaysFestival, std::size_t limit) {
  std::vector<UpcomingEvent> events;
  const DateValue first = MakeDate(YearOf(today), MonthOf(today), DayOf(today), 0, 0, 0);
  days = std::clamp(days, 0, kMostUpcomingDays);
  OccurrencesByDay occurrences(anniversaries);
  for (int offset = 0; offset <= days && events.size() < limit; ++offset) {
    const DateValue day = first + offset;
    if (DateEarlier(kLastDate, day)) break;
    auto add = [&](UpcomingKind kind, std::string_view name, std::string text, DateValue last) {
      events.push_back({kind, day, last, offset, std::string(name), std::move(text)});
    };
    occurrences.ForDay(day, [&](const Anniversary& a, const AnniversaryOccurrence& o) {
      add(UpcomingKind::Anniversary, o.title, AnniversaryText(a, o), day);
    });
    // The festivals, folk days and term come from the calendar's rules alone;
    // the holiday arrangement from the table given.
    const DayDescription d = DescribeCalendarDay(day);
    std::string_view periodName;
    if (StartsHolidayPeriod(holidays, day)) {
      const HolidayEntry& entry = *holidays.Find(YearOf(day), MonthOf(day), DayOf(day));
      const DateValue last = HolidayPeriodEnd(holidays, day);
      add(UpcomingKind::HolidayPeriod, entry.name, "放假：" + HolidayPeriodText(entry.name, day, last), last);
      periodName = entry.name;
    } else if (const HolidayEntry* entry = holidays.Find(YearOf(day), MonthOf(day), DayOf(day));
               entry != nullptr && entry->status == HolidayStatus::Work) {
      add(UpcomingKind::MakeUpDay, entry->name, entry->name + "调休上班（" + std::string(d.weekdayName) + "）", day);
    }
    for (const auto& [kind, festival] : {std::pair{UpcomingKind::LunarFestival, d.lunarFestival},
                                         std::pair{UpcomingKind::GregorianFestival, d.gregorianFestival}}) {
      if (festival.empty() || (periodSaysFestival && festival == periodName)) continue;
      add(kind, festival, std::string(festival), day);
    }
    for (const FolkDay& folk : d.folkDays) add(UpcomingKind::FolkDay, folk.name, std::string(folk.name), day);
    if (d.solarTerm != 0) add(UpcomingKind::SolarTerm, d.solarTermName, std::string(d.solarTermName), day);
  }
  if (events.size() > limit) events.resize(limit);
  return events;
}

}  // namespace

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

std::vector<UpcomingEvent> ComingEvents(DateValue today, int days, const std::vector<Anniversary>& anniversaries,
                                        const HolidayCalendar& holidays) {
  return ListEvents(today, days, anniversaries, holidays, false, std::numeric_limits<std::size_t>::max());
}

std::vector<UpcomingEvent> UpcomingEvents(DateValue today, int days, std::size_t limit) {
  return ListEvents(today, days, AnniversariesInForce(), HolidaysInForce(), true, limit);
}

std::string UpcomingEventLine(const UpcomingEvent& event) {
  // A full-width bracket carries its own space: no blank after it.
  const bool bracket = event.text.ends_with("）");
  return event.text + (bracket ? "· " : " · ") + DaysUntilText(event.daysUntil);
}
