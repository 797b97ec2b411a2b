#include "lunar_service/year_events.h"

#include <cmath>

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

// FindZero: the moment near `guess` where f, an angle that grows at about
// `rate` radians a day and is wrapped into -pi..pi, is zero. A step at the
// mean rate, then secant steps until a step is under a millisecond.
template <class F>
double FindZero(F f, double guess, double rate) {
  double t0 = guess, f0 = f(t0);
  double t1 = t0 - f0 / rate, f1 = f(t1);
  for (int i = 0; i < 40 && std::fabs(t1 - t0) > 1e-8; ++i) {
    double slope = (f1 - f0) / (t1 - t0);
    // A secant through a wrap or a flat stretch would throw the search far:
    // fall back to the mean rate.
    if (!(slope > rate * 0.5 && slope < rate * 2.0)) slope = rate;
    const double t2 = t1 - f1 / slope;
    t0 = t1;
    f0 = f1;
    t1 = t2;
    f1 = f(t1);
  }
  return t1;
}

// TT days from J2000.0 of 00:00 (UT) of a day number; good enough for a guess.
double GuessTT(int dayNumber) { return dayNumber + kDayZeroFromJ2000; }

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
  const double guess = GuessTT(DayOfCivilDate(year, 1, 1)) + degreesAfterNewYear / 0.9856;
  const double tt = FindZero([&](double t) { return Wrapped(SunApparentLongitude(t) - target); },
                             guess, kTwoPi / kTropicalYear);
  return LocalSecondsOfTT(tt);
}

YearEvents ComputeYearEvents(int year, MoonTheory theory) {
  YearEvents events;
  for (int k = 0; k < kTermCount; ++k) {
    events.term[k] = SolarTermSeconds(year, k + 1);
    events.termDay[k] = DayOfSeconds(events.term[k]);
  }

  // Mean new moons (Meeus, Astronomical Algorithms, ch. 49) from a little
  // before the year to a little after; Delta T may reach days near 10000.
  const int firstDay = DayOfCivilDate(year, 1, 1);
  const int nextFirstDay = DayOfCivilDate(year + 1, 1, 1);
  auto meanNewMoon = [](double k) {
    const double t = k / 1236.85;
    return 5.09766 + kSynodicMonth * k + 0.00015437 * t * t - 0.000000150 * t * t * t +
           0.00000000073 * t * t * t * t;  // TT days from J2000.0
  };
  double k = std::floor((GuessTT(firstDay) - 5.09766) / kSynodicMonth) - 2;
  const double rate = kTwoPi / kSynodicMonth;
  for (; meanNewMoon(k) < GuessTT(nextFirstDay) + 6; k += 1) {
    if (meanNewMoon(k) < GuessTT(firstDay) - 6) continue;
    const double tt = FindZero(
        [&](double t) {
          return Wrapped(MoonSunElongationInLongitude(t, theory));
        },
        meanNewMoon(k), rate);
    const LocalSeconds s = LocalSecondsOfTT(tt);
    const int day = DayOfSeconds(s);
    if (day < firstDay || day >= nextFirstDay) continue;
    if (events.newMoonCount > 0 && day <= events.newMoonDay[events.newMoonCount - 1]) continue;
    if (events.newMoonCount == kMaxNewMoons) break;
    events.newMoon[events.newMoonCount] = s;
    events.newMoonDay[events.newMoonCount] = day;
    ++events.newMoonCount;
  }
  return events;
}
