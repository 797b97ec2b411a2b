/*
 * Flags lunar month starts that hinge on an event lying closer to a midnight than Delta T's
 * uncertainty at that epoch: either the new moon that fixes the month's first day, or a principal
 * term near that day's start. MonthStartDoubtOf weighs the events of one start and keeps the
 * closest. MonthStartDoubtOfDay gathers those events from the year events of a new moon's day.
 * DoubtfulMonthStarts walks every new moon in a range of years.
 */
#include "lunar_service/month_start_doubt.h"

#include <algorithm>
#include <cstdlib>

#include "core/date_conversions.h"
#include "lunar_service/civil_day.h"
#include "lunar_service/delta_t_uncertainty.h"
#include "lunar_service/year_events_cache.h"

namespace {

// The moment's year with fraction, for Delta T's uncertainty.
double DecimalYearOf(LocalSeconds at) {
  const int day = DayNumberOfSeconds(at);
  const int year = YearOfDayNumber(day);
  const int first = DayNumberOfDate(year, 1, 1);
  const int length = DayNumberOfDate(year + 1, 1, 1) - first;
  // For 2001-02-01 the offset is 31 days of 365, giving about 2001.085.
  return year + static_cast<double>(day - first) / length;
}

// The doubt of one event at a midnight `midnight` seconds, when it lies
// nearer than the uncertainty.
std::optional<MonthStartDoubt> DoubtAt(LocalSeconds at, LocalSeconds midnight, DoubtCause cause, int term) {
  // Whole seconds of the truncated moment: one before midnight counts up to
  // a second more than it lies from it (23:59:29.2 is stored as 23:59:29).
  const long long margin = at >= midnight ? at - midnight : midnight - at;
  const double uncertainty = DeltaTUncertaintySeconds(DecimalYearOf(at));
  // An event at least the uncertainty away from midnight cannot change day, so it raises no doubt.
  if (static_cast<double>(margin) >= uncertainty) return std::nullopt;
  return MonthStartDoubt{cause, term, DateValueOfSeconds(at), static_cast<int>(margin), uncertainty};
}

}  // namespace

std::optional<MonthStartDoubt> MonthStartDoubtOf(int firstDay, LocalSeconds newMoon,
                                                 const std::vector<TermMoment>& principalTerms) {
  const LocalSeconds begins = static_cast<LocalSeconds>(firstDay) * kSecondsPerDay;
  const LocalSeconds ends = begins + kSecondsPerDay;
  std::optional<MonthStartDoubt> best;
  auto consider = [&best](const std::optional<MonthStartDoubt>& doubt) {
    if (doubt && (!best || doubt->marginSeconds < best->marginSeconds)) best = doubt;
  };
  // The new moon moves the start across either midnight of its day.
  const LocalSeconds nearest = newMoon - begins < ends - newMoon ? begins : ends;
  consider(DoubtAt(newMoon, nearest, DoubtCause::kNewMoon, 0));
  for (const TermMoment& t : principalTerms) {
    // Only the even terms 2..24 within a day of the start's midnight are weighed, and each is
    // measured against that midnight only.
    if (t.term < 2 || t.term > 24 || t.term % 2 != 0) continue;
    if (std::llabs(t.at - begins) > kSecondsPerDay) continue;
    consider(DoubtAt(t.at, begins, DoubtCause::kPrincipalTerm, t.term));
  }
  return best;
}

std::optional<MonthStartDoubt> MonthStartDoubtOfDay(DateValue day) {
  const std::optional<int> dayNumber = CivilDayInRange(day);
  if (!dayNumber) return std::nullopt;
  const int year = YearOfDayNumber(*dayNumber);
  const YearEvents& events = EventsOfYear(year);
  const int* end = events.newMoonDay + events.newMoonCount;
  // A day that is no new moon's day in its year starts no month, so it has no doubt.
  const int* found = std::find(events.newMoonDay, end, *dayNumber);
  if (found == end) return std::nullopt;
  std::vector<TermMoment> terms;
  terms.reserve(3 * 12);
  // Terms of the years before and after are gathered too, so that a start near the turn of the
  // year still meets the terms across the year's edge.
  for (int y = year - 1; y <= year + 1; ++y) {
    const YearEvents& e = EventsOfYear(y);
    for (int term = 2; term <= 24; term += 2) terms.push_back({term, e.term[term - 1]});
  }
  return MonthStartDoubtOf(*dayNumber, events.newMoon[found - events.newMoonDay], terms);
}

std::vector<DoubtfulMonthStart> DoubtfulMonthStarts(int fromYear, int toYear) {
  fromYear = std::clamp(fromYear, kFirstYear, kLastYear);
  toYear = std::clamp(toYear, kFirstYear, kLastYear);
  std::vector<DoubtfulMonthStart> list;
  for (int year = fromYear; year <= toYear; ++year) {
    const YearEvents& events = EventsOfYear(year);
    for (int i = 0; i < events.newMoonCount; ++i) {
      // Each new moon's day is checked through MonthStartDoubtOfDay, which finds it again among
      // the year's events.
      const DateValue day = events.newMoonDay[i];
      if (const std::optional<MonthStartDoubt> doubt = MonthStartDoubtOfDay(day)) list.push_back({day, *doubt});
    }
  }
  return list;
}
