// SolarTermMoment: the moment of a solar term.
//
// Given:    year  Gregorian year 100..9999
//           term  1 立春 (315 degrees) .. 22 冬至 (270), 23 小寒 and 24 大寒
//                 of January of the same year
// Returns:  the moment in Beijing time (UTC+8), truncated to the second;
//           nothing for a term or year outside those ranges
// Notes:    The moment the Sun's apparent geocentric longitude (nutation and
//           aberration included) reaches the term's angle. Terms 23 and 24
//           are the crossings nearest early and late January of `year`.
#include "lunar_service/lunar_service.h"
#include "lunar_service/year_events_cache.h"

std::optional<DateValue> SolarTermMoment(int year, int term) {
  if (term < 1 || term > kTermCount) return std::nullopt;
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  return DateValueOfSeconds(EventsOfYear(year).term[term - 1]);
}
