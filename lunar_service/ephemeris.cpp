#include "lunar_service/ephemeris.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kJulianYear = 365.25;

// Mean light time of the Moon, days (384400 km at the speed of light).
constexpr double kMoonLightTime = 384400.0e3 / ERFA_CMPS / ERFA_DAYSEC;

// Beyond this many days from J2000 the long-term precession takes over.
constexpr double kLongTermFrom = 1000.0 * kJulianYear;

double Normalised(double angle) {
  angle = std::fmod(angle, kTwoPi);
  return angle < 0 ? angle + kTwoPi : angle;
}

// The longitude of a vector of the ICRS/J2000 equator on the mean ecliptic
// of date.
double MeanLongitude(double rm[3][3], double p[3]) {
  double q[3];
  eraRxp(rm, p, q);
  return std::atan2(q[1], q[0]);
}

double NutationInLongitude(double tt) {
  double dpsi = 0, deps = 0;
  eraNut00b(ERFA_DJ00, tt, &dpsi, &deps);
  return dpsi;
}

// The Sun's apparent direction (aberration included), ICRS/J2000 equator.
void SunDirection(double tt, double apparent[3]) {
  double pvh[2][3], pvb[2][3];
  eraEpv00(ERFA_DJ00, tt, pvh, pvb);  // status 1 (outside 1900-2100) is expected

  // Natural direction of the Sun from the Earth, and its distance in au.
  double sun[3] = {-pvh[0][0], -pvh[0][1], -pvh[0][2]};
  double distance = 0, direction[3];
  eraPn(sun, &distance, direction);

  // The Earth's barycentric velocity in units of c.
  double v[3];
  eraSxp(ERFA_AULT / ERFA_DAYSEC, pvb[1], v);
  const double bm1 = std::sqrt(1.0 - eraPdp(v, v));
  eraAb(direction, v, distance, bm1, apparent);
}

// The Moon's geocentric position at tt minus the light time, ICRS/J2000 equator.
void MoonPosition(double tt, MoonTheory theory, double p[3]) {
  const double t = tt - kMoonLightTime;
  if (theory == MoonTheory::kFull) {
    ln_rect_posn moon{};
    ln_get_lunar_geo_posn(ERFA_DJ00 + t, &moon, 0.0);
    // Mean ecliptic of J2000 -> mean equator of J2000.
    const double eps0 = eraObl06(ERFA_DJ00, 0.0);
    const double c = std::cos(eps0), s = std::sin(eps0);
    p[0] = moon.X;
    p[1] = c * moon.Y - s * moon.Z;
    p[2] = s * moon.Y + c * moon.Z;
  } else {
    double pv[2][3];
    eraMoon98(ERFA_DJ00, t, pv);
    eraCp(pv[0], p);
  }
}

}  // namespace

void EclipticOfDateMatrix(double tt, double rm[3][3]) {
  if (std::fabs(tt) <= kLongTermFrom)
    eraEcm06(ERFA_DJ00, tt, rm);
  else
    eraLtecm(2000.0 + tt / kJulianYear, rm);
}

double SunApparentLongitude(double tt) {
  double p[3], rm[3][3];
  SunDirection(tt, p);
  EclipticOfDateMatrix(tt, rm);
  return Normalised(MeanLongitude(rm, p) + NutationInLongitude(tt));
}

double MoonApparentLongitude(double tt, MoonTheory theory) {
  double p[3], rm[3][3];
  MoonPosition(tt, theory, p);
  EclipticOfDateMatrix(tt, rm);
  return Normalised(MeanLongitude(rm, p) + NutationInLongitude(tt));
}

double MoonSunElongationInLongitude(double tt, MoonTheory theory) {
  double moon[3], sun[3], rm[3][3];
  MoonPosition(tt, theory, moon);
  SunDirection(tt, sun);
  EclipticOfDateMatrix(tt, rm);
  return Normalised(MeanLongitude(rm, moon) - MeanLongitude(rm, sun));
}
