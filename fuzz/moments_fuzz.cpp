// Fuzz target: solar-term moments and Moon phases for any year and term
// number.
//
// Checks: a term has a moment exactly for terms 1..24 of the years
//         0100..9999; the moment's civil day is that term's day, its year the
//         year asked (or the year before for the January terms), and the next
//         term follows 14 to 17 days later; a year's phases are 49 or 50, in
//         order of kind and time, 6 to 9 days apart, all in that year, and
//         each is the phase of its own day; any day's phase is one of them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>

#include "core/date_arithmetic.h"
#include "core/date_seconds.h"
#include "fuzz/fuzz_checks.h"
#include "lunar_service/lunar_service.h"
#include "lunar_service/moon_phases.h"

namespace {

// DaysApart: days from a to b. Below zero a DateValue's whole part counts
// back while its fraction counts forward, so the values cannot be subtracted.
double DaysApart(DateValue a, DateValue b) {
  return static_cast<double>(LocalSecondsOf(b) - LocalSecondsOf(a)) / kSecondsPerDay;
}

// The term that follows a term (大寒 24 is followed by 立春 1 of the same
// year, 冬至 22 by 小寒 23 of the next).
void CheckTerm(int year, int term) {
  const std::optional<DateValue> moment = SolarTermMoment(year, term);
  const bool inRange = term >= 1 && term <= 24 && year >= kFirstYear && year <= kLastYear;
  FUZZ_CHECK(moment.has_value() == inRange);
  if (!moment) return;
  FUZZ_CHECK(*moment >= kFirstDate && *moment <= kLastDate + 1);
  if (term <= 22) FUZZ_CHECK(YearOf(*moment) == year);
  else FUZZ_CHECK(YearOf(*moment) == year || YearOf(*moment) == year - 1);
  FUZZ_CHECK(SolarTermOfDay(*moment) == term);
  const int nextYear = term == 22 ? year + 1 : year;
  const int nextTerm = term == 22 ? 23 : term == 24 ? 1 : term + 1;
  if (const std::optional<DateValue> next = SolarTermMoment(nextYear, nextTerm)) {
    const double gap = DaysApart(*moment, *next);
    FUZZ_CHECK(gap > 14 && gap < 17);
  }
}

void CheckPhases(int year) {
  const std::span<const MoonPhase> phases = MoonPhasesOfYear(year);
  if (year < kFirstYear || year > kLastYear) {
    FUZZ_CHECK(phases.empty());
    return;
  }
  FUZZ_CHECK(phases.size() == 49 || phases.size() == 50);
  for (std::size_t i = 0; i < phases.size(); ++i) {
    const MoonPhase& p = phases[i];
    FUZZ_CHECK(p.kind >= 0 && p.kind <= 3 && YearOf(p.moment) == year);
    const std::optional<MoonPhase> ofDay = MoonPhaseOfDay(p.moment);
    FUZZ_CHECK(ofDay && ofDay->kind == p.kind && ofDay->moment == p.moment);
    if (i == 0) continue;
    FUZZ_CHECK(p.kind == (phases[i - 1].kind + 1) % 4);
    const double gap = DaysApart(phases[i - 1].moment, p.moment);
    FUZZ_CHECK(gap > 6 && gap < 9);
  }
}

void CheckPhaseOfDay(DateValue x) {
  const std::optional<MoonPhase> phase = MoonPhaseOfDay(x);
  if (!phase) return;
  FUZZ_CHECK(DayNumber(phase->moment) == DayNumber(x));
  bool listed = false;
  for (const MoonPhase& p : MoonPhasesOfYear(YearOf(x)))
    listed = listed || (p.kind == phase->kind && p.moment == phase->moment);
  FUZZ_CHECK(listed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int year = in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(95, 10005);
  const int term = in.ConsumeBool() ? in.ConsumeIntegral<int>() : in.ConsumeIntegralInRange(-1, 26);
  CheckTerm(year, term);
  CheckPhases(year);
  CheckPhaseOfDay(in.ConsumeBool() ? in.ConsumeFloatingPoint<double>()
                                   : in.ConsumeFloatingPointInRange<double>(kFirstDate - 3, kLastDate + 3));
  return 0;
}
