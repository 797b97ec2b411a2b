#include "lunar_service/year_events.h"

#include <cmath>

#include "core/date_conversions.h"
#include "lunar_service/delta_t.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kPi;
constexpr double kTropicalYear = 365.24219;
constexpr double kSynodicMonth = 29.530588861;

// Day number 0 (1899-12-30 00:00) in days from J2000.0 (JD 2451545.0).
constexpr double kDayZeroFromJ2000 = 2415018.5 - 2451545.0;

// The angle wrapped into -pi..pi.
double Wrapped(double angle) {
  angle = std::fmod(angle, kTwoPi);
  if (angle > kPi) angle -= kTwoPi;
  if (angle < -kPi) angle += kTwoPi;
  return angle;
}

// Root: a zero of a search, and the slope (radians a day) met there.
struct Root {
  double t;
  double slope;
};

// FindZero: the moment near `guess` where f, an angle that grows at about
// `rate` radians a day and is wrapped into -pi..pi, is zero. A step at
// `slope`, then secant steps; the search ends when a step is under
// `tolerance` days and returns the point that step reached. The secant's
// error after such a step is about the step times the error before it times
// f''/2f' (under 0.02 a day for the Sun and the Moon): far under a second.
template <class F>
Root FindZero(F f, double guess, double slope, double rate, double tolerance) {
  double t0 = guess, f0 = f(t0);
  double t1 = t0 - f0 / slope;
  if (std::fabs(t1 - t0) < tolerance) return {t1, slope};
  double f1 = f(t1);
  for (int i = 0; i < 40; ++i) {
    slope = (f1 - f0) / (t1 - t0);
    // A secant through a wrap or a flat stretch would throw the search far:
    // fall back to the mean rate.
    if (!(slope > rate * 0.5 && slope < rate * 2.0)) slope = rate;
    const double t2 = t1 - f1 / slope;
    if (std::fabs(t2 - t1) < tolerance) return {t2, slope};
    t0 = t1;
    f0 = f1;
    t1 = t2;
    f1 = f(t1);
  }
  return {t1, slope};
}

// A search first runs on cheap models, then from their zero and slope on the
// precise ones: two or three precise evaluations instead of five or six.
// Only the precise models decide the result, to a few milliseconds.
constexpr double kCoarseTolerance = 1e-7;  // days
constexpr double kFineTolerance = 2e-5;    // days (1.7 s: the step, not the error)

// CheapSunLongitude: the Sun's apparent longitude to about 0.01 degree
// (Meeus, Astronomical Algorithms, ch. 25), radians; a start for the search.
double CheapSunLongitude(double tt) {
  const double t = tt / 36525.0;
  const double deg = kPi / 180.0;
  const double l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t;
  const double m = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * deg;
  const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                   (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
  const double omega = (125.04 - 1934.136 * t) * deg;
  return (l0 + c - 0.00569 - 0.00478 * std::sin(omega)) * deg;
}

// TT days from J2000.0 of 00:00 (UT) of a day number; good enough for a guess.
double GuessTT(int dayNumber) { return dayNumber + kDayZeroFromJ2000; }

// LocalDaysOfTT: a TT moment as days of Beijing time since day number 0.
double LocalDaysOfTT(double tt) {
  const double ut = tt - DeltaTSeconds(2000.0 + tt / 365.2425) / kSecondsPerDay;
  return ut - kDayZeroFromJ2000 + static_cast<double>(kBeijingOffset) / kSecondsPerDay;
}

}  // namespace

LocalSeconds LocalSecondsOfTT(double tt) {
  const double decimalYear = 2000.0 + tt / 365.2425;
  const double ut = tt - DeltaTSeconds(decimalYear) / kSecondsPerDay;
  const double seconds = (ut - kDayZeroFromJ2000) * kSecondsPerDay + kBeijingOffset;
  return static_cast<LocalSeconds>(std::floor(seconds));
}

LocalSeconds SolarTermSeconds(int year, int term) {
  const double target = TermLongitudeDegrees(term) * kPi / 180.0;
  // The Sun stands near 280 degrees on 1 January and moves 0.9856 a day.
  const double degreesAfterNewYear = std::fmod(TermLongitudeDegrees(term) - 280.0 + 360.0, 360.0);
  const double guess = GuessTT(DayNumberOfDate(year, 1, 1)) + degreesAfterNewYear / 0.9856;
  const double rate = kTwoPi / kTropicalYear;
  const Root coarse = FindZero([&](double t) { return Wrapped(CheapSunLongitude(t) - target); },
                               guess, rate, rate, kCoarseTolerance);
  const double tt =
      FindZero([&](double t) { return Wrapped(SunApparentLongitude(t) - target); }, coarse.t,
               coarse.slope, rate, kFineTolerance)
          .t;
  return LocalSecondsOfTT(tt);
}

namespace {

// A phase's civil day is settled by its cheap start when that lies this far
// from a midnight: the start of a new moon's search was within 0.025 day of
// the precise moment in every 97th year of 97..10002 (the cheap Sun drifts
// to half an arcminute near 10000), so the precise moment falls on the same
// day. About one phase in five still needs the precise search.
constexpr double kDaySettledMargin = 0.1;  // days

// SearchPhases: ComputePhaseMoments, or with `daysOnly` the civil days
// alone (the moments of phases settled by their start are left 0).
PhaseMoments SearchPhases(int year, int quarter, MoonTheory theory, bool daysOnly) {
  PhaseMoments phases;
  const double target = quarter * (kPi / 2);

  // Mean phases (Meeus, Astronomical Algorithms, ch. 49: k + 0.25 is the
  // first quarter after new moon k) from a little before the year to a
  // little after; Delta T may reach days near 10000.
  const int firstDay = DayNumberOfDate(year, 1, 1);
  const int nextFirstDay = DayNumberOfDate(year + 1, 1, 1);
  auto meanPhase = [](double k) {
    const double t = k / 1236.85;
    return 5.09766 + kSynodicMonth * k + 0.00015437 * t * t - 0.000000150 * t * t * t +
           0.00000000073 * t * t * t * t;  // TT days from J2000.0
  };
  double k = std::floor((GuessTT(firstDay) - 5.09766) / kSynodicMonth) - 2 + quarter / 4.0;
  // A phase lies within 0.9 day of its mean moment (Meeus's periodic terms
  // add up to under 0.9 day); its Beijing day is that TT moment less Delta T
  // (a few days near 10000) plus 8 hours. Phases whose mean moment puts them
  // 1.5 days or more outside the year are not searched for.
  const double deltaT = DeltaTSeconds(year + 0.5) / kSecondsPerDay;
  const double from = GuessTT(firstDay) + deltaT - 1.5;
  const double until = GuessTT(nextFirstDay) + deltaT + 1.5;
  const double rate = kTwoPi / kSynodicMonth;
  for (; meanPhase(k) < until; k += 1) {
    if (meanPhase(k) < from) continue;
    const Root coarse = FindZero(
        [&](double t) {
          return Wrapped(MoonApparentLongitude(t, MoonTheory::kShort) - CheapSunLongitude(t) -
                         target);
        },
        meanPhase(k), rate, rate, kCoarseTolerance);
    LocalSeconds s = 0;
    int day = 0;
    const double startDays = LocalDaysOfTT(coarse.t);
    const double fromMidnight = startDays - std::floor(startDays);
    if (daysOnly && fromMidnight > kDaySettledMargin && fromMidnight < 1 - kDaySettledMargin) {
      day = static_cast<int>(std::floor(startDays));
    } else {
      auto elongation = [&](double t) {
        return Wrapped(MoonSunElongationInLongitude(t, theory) - target);
      };
      const double tt = FindZero(elongation, coarse.t, coarse.slope, rate, kFineTolerance).t;
      s = LocalSecondsOfTT(tt);
      day = DayNumberOfSeconds(s);
    }
    if (day < firstDay || day >= nextFirstDay) continue;
    if (phases.count > 0 && day <= phases.day[phases.count - 1]) continue;
    if (phases.count == kMaxNewMoons) break;
    phases.moment[phases.count] = s;
    phases.day[phases.count] = day;
    ++phases.count;
  }
  return phases;
}

}  // namespace

PhaseMoments ComputePhaseMoments(int year, int quarter, MoonTheory theory) {
  return SearchPhases(year, quarter, theory, false);
}

PhaseDays ComputePhaseDays(int year, int quarter, MoonTheory theory) {
  const PhaseMoments found = SearchPhases(year, quarter, theory, true);
  PhaseDays days;
  for (int i = 0; i < found.count; ++i) days.day[i] = found.day[i];
  days.count = found.count;
  return days;
}

YearEvents ComputeYearEvents(int year, MoonTheory theory) {
  YearEvents events;
  for (int k = 0; k < kTermCount; ++k) {
    events.term[k] = SolarTermSeconds(year, k + 1);
    events.termDay[k] = DayNumberOfSeconds(events.term[k]);
  }
  const PhaseMoments newMoons = ComputePhaseMoments(year, 0, theory);
  for (int i = 0; i < newMoons.count; ++i) {
    events.newMoon[i] = newMoons.moment[i];
    events.newMoonDay[i] = newMoons.day[i];
  }
  events.newMoonCount = newMoons.count;
  return events;
}
