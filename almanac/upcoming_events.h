// UpcomingEvents: what is coming up from a day on, as the tray's 近期 menu
// and `qorvel-cal upcoming` list it. No Qt.
//
// Given:    today   the local date (its time of day is not used)
//           days    how many days ahead to look: the days today..today+days,
//                   both included (held to 0..kMostUpcomingDays)
//           limit   the most events returned (the soonest ones)
// Returns:  the events of those days, soonest first; on one day in this
//           order: anniversaries (list order), the first day of a holiday
//           period, a make-up working day, the lunar and the Gregorian
//           festival (left out when it names the holiday period that
//           starts that day), the folk days, the solar term.
// Notes:    Reads the holiday table and the anniversaries in force (the
//           lists each program installs at start). A holiday period is a run
//           of 休 days with one holiday name; it is listed on its first day
//           only, so one that began before today is not "to come". Days
//           past 9999-12-31 are not looked at. Festivals, folk days and
//           terms are named inside the lunar year table's range only, as in
//           every other face.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "core/date_value.h"

// The farthest a list of coming events looks ahead, in days (ten years).
inline constexpr int kMostUpcomingDays = 3660;

enum class UpcomingKind { Anniversary, HolidayPeriod, MakeUpDay, Festival, FolkDay, SolarTerm };

struct UpcomingEvent {
  UpcomingKind kind = UpcomingKind::Festival;
  DateValue day = 0;      // the event's (first) day at 00:00
  DateValue lastDay = 0;  // a holiday period's last day; otherwise `day`
  int daysUntil = 0;      // from today: 0 today, 1 tomorrow
  std::string name;       // the anniversary's title (妈妈 70 岁生日), the holiday, festival or term
  std::string text;       // the line a list shows: 国庆节放假 10月1日–10月7日，共7天
};

std::vector<UpcomingEvent> UpcomingEvents(DateValue today, int days,
                                          std::size_t limit = std::numeric_limits<std::size_t>::max());

// DaysUntilText: 今天, 明天, or 还有N天.
std::string DaysUntilText(int days);

// MonthDayText: 10月1日.
std::string MonthDayText(DateValue day);

// HolidayPeriodText: 国庆节 10月1日–10月7日，共7天 (a single day: 清明节 4月4日，共1天).
std::string HolidayPeriodText(const std::string& name, DateValue first, DateValue last);
