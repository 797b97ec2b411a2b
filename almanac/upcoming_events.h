// The coming events: what the tray's 近期 menu, its reminders and `qorvel-cal
// upcoming` tell of the days ahead, each in one wording. No Qt.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "anniversaries/anniversary.h"
#include "core/date_value.h"
#include "holidays/holiday_calendar.h"

// The farthest a list of coming events looks ahead, in days (ten years).
inline constexpr int kMostUpcomingDays = 3660;

enum class UpcomingKind { Anniversary, HolidayPeriod, MakeUpDay, LunarFestival, GregorianFestival, FolkDay, SolarTerm };

struct UpcomingEvent {
  UpcomingKind kind = UpcomingKind::LunarFestival;
  DateValue day = 0;      // the event's (first) day at 00:00
  DateValue lastDay = 0;  // a holiday period's last day; otherwise `day`
  int daysUntil = 0;      // from today: 0 today, 1 tomorrow
  std::string name;       // the anniversary's title (妈妈 70 岁生日), the holiday, festival or term
  // What the event is, as every face says it: 妈妈 70 岁生日（农历八月廿一）,
  // 放假：国庆节 10月1日–10月7日，共7天, 国庆节调休上班（星期六）, 中秋节.
  std::string text;
};

// ComingEvents: every event of the days today..today+days.
//
// Given:    today          the local date (its time of day is not used)
//           days           how many days ahead to look: the days
//                          today..today+days, both included (held to
//                          0..kMostUpcomingDays)
//           anniversaries  the user's list (its file's order)
//           holidays       the holiday table
// Returns:  the events of those days, soonest first; on one day in this
//           order: anniversaries (list order), the first day of a holiday
//           period, a make-up working day, the lunar and the Gregorian
//           festival, the folk days, the solar term.
// Notes:    A holiday period is a run of 休 days with one holiday name; it
//           is an event on its first day only, so one that began before
//           today is not "to come". Days past 9999-12-31 are not looked at.
//           Festivals, folk days and terms are named inside the lunar year
//           table's range only, as in every other face. A lunar
//           anniversary's text gives the lunar date it falls on.
std::vector<UpcomingEvent> ComingEvents(DateValue today, int days, const std::vector<Anniversary>& anniversaries,
                                        const HolidayCalendar& holidays);

// UpcomingEvents: the list the tray's 近期 menu and `qorvel-cal upcoming`
// show: ComingEvents of the lists in force (holidays/holidays_in_force.h,
// anniversaries/anniversaries_in_force.h), without a festival that names
// the holiday period starting that day (国庆节, 元旦: the period's line says
// it), the soonest `limit` of them.
std::vector<UpcomingEvent> UpcomingEvents(DateValue today, int days,
                                          std::size_t limit = std::numeric_limits<std::size_t>::max());

// UpcomingEventLine: an event and when it is, as a reminder and an item of
// the 近期 menu say it: 国庆节调休上班（星期六）· 明天.
std::string UpcomingEventLine(const UpcomingEvent& event);

// DaysUntilText: 今天, 明天, or 还有N天.
std::string DaysUntilText(int days);

// MonthDayText: 10月1日.
std::string MonthDayText(DateValue day);

// HolidayPeriodText: 国庆节 10月1日–10月7日，共7天 (a single day: 清明节 4月4日，共1天).
std::string HolidayPeriodText(const std::string& name, DateValue first, DateValue last);
